"""The synthesiser behind make_sounds.py. Times are in seconds and frequencies in hertz throughout."""
