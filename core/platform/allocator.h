#pragma once

/**
 * Sets the C library's allocator up for the application, before its threads start: two arenas serve all threads, and a
 * freed block is merged with its free neighbours at once, by the thread that frees it. Does nothing off glibc.
 */
void tuneAllocator();
