// FFmpeg's frame-threaded decoders hand pictures between their own threads with C11 atomics
// inside the (uninstrumented) FFmpeg libraries, which ThreadSanitizer cannot see, so it reports
// races on buffers that FFmpeg did synchronise. The decoder touches FFmpeg objects on its worker
// thread only; reports inside these libraries are not ours. Only read in ThreadSanitizer builds.
extern "C" const char* __tsan_default_suppressions() {
    return "race:libavcodec.so\n"
           "race:libavutil.so\n";
}
