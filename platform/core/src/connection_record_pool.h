#pragma once

// Memory for the records of callback connections, the engine's dependency tracking: bindings make and drop
// those by the dozen as what they read changes, and a record handed back here serves the next one without the
// allocator. One pool per thread, as objects and their connections are used from one thread at a time; a
// record may go back to another thread's pool than the one it came from.
void *velTakeConnectionRecordMemory();
// memory came from velTakeConnectionRecordMemory; the record in it is destroyed.
void velReturnConnectionRecordMemory(void *memory);
