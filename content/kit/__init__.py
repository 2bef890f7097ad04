"""What the modules draw, speak and write with."""
