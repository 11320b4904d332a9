#pragma once

#include "src/logging/LogFileWriter.h"

namespace NuvUtils::Common::Logging {

// The general log: files "GENERAL_<time>.log" in the persistent data folder, ten at most. The
// file logger hands it every message; its file is opened as soon as it is made.
class DefaultFileWriter : public LogFileWriter {
  public:
    DefaultFileWriter();

    std::optional<std::set<std::string>> HandledTags() const override { return std::nullopt; }
    bool GuardFileCount() const override { return true; }
    int32_t MaxFileCount() const override { return 10; }
    std::string FolderPath() const override { return folderPath_; }

  private:
    std::string folderPath_;
};

}  // namespace NuvUtils::Common::Logging
