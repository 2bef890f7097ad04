"""Finds the modules, gathers what they describe and keeps the output folder up to date."""
