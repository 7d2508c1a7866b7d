#pragma once

// Lets pending user-interface events run from inside a handler (a long annotation, the start of
// reading aloud), and tells whether some handler is doing so right now. While one is, windows
// that get unloaded must not be deleted yet: the handler that yielded is still on the stack.
void yieldToEvents();
bool isYielding();
