// Memory of large program messages goes back to the system once they are done with,
// instead of staying with the process after their clients have left.
#pragma once

namespace zarnemu {

// Serves large buffers (a megabyte and more) from memory mapped for each alone, so that
// freeing one unmaps it. Without this the allocator raises its mapping threshold as it
// frees large buffers and then keeps buffers of up to 32 MiB in the heap of the client
// thread that used them, out of reach of a trim: four clients that sent messages of 30 MB
// left about 130 MB with the process. Called when a server starts; it affects the process.
void mapLargeBuffersAlone();

// Hands memory freed by a finished connection back to the system.
void returnFreedMemory();

} // namespace zarnemu
