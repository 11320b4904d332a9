// Loads the save file "settings" of a test folder and flushes it with a rising COUNTER until the
// process is killed. Arguments: <root folder> <android|desktop> <fd to report readiness on>.
// The root holds data/, documents/ and content/settings.json (the cipher key).

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "src/data/SaveFile.h"
#include "src/data/StandaloneSaveFileIO.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        return 2;
    }
    std::string root = argv[1];
    bool android = std::string(argv[2]) == "android";
    int readyFd = std::atoi(argv[3]);

    engine::Debug::setConsoleSink(false);
    engine::Application::setPersistentDataPath(root + "/data");
    engine::Application::setDocumentsPath(root + "/documents");
    engine::Application::setContentPath(root + "/content");
    engine::Application::overridePlatform(android ? engine::Platform::Android
                                                  : engine::Platform::Linux);

    NuvUtils::Data::SaveFile save("Product", "settings");
    int counter = save["COUNTER"].AsInt();
    char ready = save.IsNewSaveFile() ? 'N' : 'R';
    if (write(readyFd, &ready, 1) != 1) {
        return 3;
    }
    close(readyFd);
    std::string padding(2000, 'p');
    for (;;) {
        ++counter;
        save.Set("COUNTER", counter);
        save.Set("PADDING", padding + std::to_string(counter));
        save.Flush();
        NuvUtils::Data::StandaloneSaveFileIO::WaitForPendingWrites();
    }
}
