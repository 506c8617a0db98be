// Intentionally empty: this library only owns the precompiled header that other targets reuse.
