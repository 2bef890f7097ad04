// Every hand-over from one screen to another.
