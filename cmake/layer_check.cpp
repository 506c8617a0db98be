// Intentionally empty: a layer check is the link of a whole static library on its own.
