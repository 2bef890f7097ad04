"""The numbers 0 to 100 and their names."""

from kit.tools import ContentError

NUMBERS = range(101)

_BELOW_TWENTY = (
    "zero one two three four five six seven eight nine ten "
    "eleven twelve thirteen fourteen fifteen sixteen seventeen eighteen nineteen"
).split()
_TENS = "twenty thirty forty fifty sixty seventy eighty ninety".split()


def number_name(number):
    """Such as "forty two": with a space, so that a narrow label can wrap it."""
    if number not in NUMBERS:
        raise ContentError(f"the vocabulary has no name for the number {number}")
    if number < 20:
        return _BELOW_TWENTY[number]
    if number == 100:
        return "one hundred"
    tens, ones = divmod(number, 10)
    return _TENS[tens - 2] + (f" {_BELOW_TWENTY[ones]}" if ones else "")


NUMBERS_BY_NAME = {number_name(number): number for number in NUMBERS}
