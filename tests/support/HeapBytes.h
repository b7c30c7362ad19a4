#pragma once

// The bytes that the heaps of this process have handed out and not had back, whoever asked for them.
long HeapBytes();
