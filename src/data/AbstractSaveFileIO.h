#pragma once

#include <string>

#include "src/data/ISaveFileIO.h"
#include "src/data/SaveFileCopy.h"

namespace NuvUtils::Data {

// Shared part of the storage back-ends: the cipher (a new `TCrypto` per back-end) and the
// check that a text is a document.
template <typename TCrypto>
class AbstractSaveFileIO : public ISaveFileIO {
  public:
    engine::Event<bool>& FileWriteCompelte() override { return fileWriteCompelte_; }
    // Whether `contents` parses as a JSON object.
    static bool TryVerify(const std::string& contents) { return SaveFileCopy::TryVerify(contents); }

  protected:
    TCrypto crypto;

  private:
    engine::Event<bool> fileWriteCompelte_;
};

}  // namespace NuvUtils::Data
