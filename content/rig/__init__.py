"""Skeletons: how to build one, and the jointed person that every child in the app is made of."""
