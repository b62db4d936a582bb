#pragma once

// Gives the memory of released threads and lists back to the system.
//
// A thread of thousands of messages or a list of thousands of conversations
// is parsed into many small blocks and a few large ones (the reply's text,
// the element tables). glibc's malloc keeps freed blocks for reuse and, by
// default, raises the size from which it maps large blocks of their own each
// time such a block is freed, so after a few loads the large ones come from
// the heap too and what the next load leaves free stays resident. Here the
// mapping size stays at glibc's starting value (large blocks go back to the
// system as soon as they are freed), and once a burst of replacements is
// over, the free pages inside the heaps are returned (malloc_trim), on a
// worker so the UI thread never waits for it. Elsewhere than glibc both do
// nothing.
namespace heap_release {

// Keeps large blocks mapped on their own. Idempotent; call before large
// replies arrive (the inbox does when it is installed).
void configure();

// A thread or a list was released: the free pages go back to the system a
// moment after the last such call (one trim per burst). Thread-safe.
void soon();

} // namespace heap_release
