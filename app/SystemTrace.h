#pragma once

namespace nuv {

class TraceWriter;

// Writes the system's movie requests and navigation events into the run trace.
void TraceSystemEvents(TraceWriter& trace);

}  // namespace nuv
