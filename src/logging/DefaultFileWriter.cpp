/*
 * Names the log, settles its folder, then creates the file during construction.
 */
#include "src/logging/DefaultFileWriter.h"

namespace NuvUtils::Common::Logging {

DefaultFileWriter::DefaultFileWriter()
    : LogFileWriter("GENERAL"), folderPath_(GetDefaultLogFolder()) {
    CreateFile();
}

}  // namespace NuvUtils::Common::Logging
