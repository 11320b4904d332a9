#include "NuvRun.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {
std::string quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) {
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return q + "'";
}
}  // namespace

NuvRun NuvRun::start(const std::vector<std::string>& args, const std::string& dataDir) {
    NuvRun run;
    run.dataDir = dataDir;
    // Test-owned arguments only; quoted for the shell that collects the output.
    // The run's documents and application-data folders sit beside its data folder, so a test
    // never touches the user's own.
    std::string cmd;
    for (size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] == "--data-dir" && !std::getenv("NUV_DOCUMENTS_DIR")) {
            cmd = "NUV_DOCUMENTS_DIR=" + quote(args[i + 1] + "/documents") +
                  " NUV_APPDATA_DIR=" + quote(args[i + 1] + "/appdata") + " ";
        }
    }
    cmd += quote(NUV_BINARY);
    for (const auto& a : args) {
        cmd += " " + quote(a);
    }
    cmd += " 2>&1";
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe) {
        throw std::runtime_error("cannot start nuv");
    }
    std::array<char, 4096> buf{};
    size_t n = 0;
    while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) {
        run.output.append(buf.data(), n);
    }
    int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TempDir::TempDir() {
    std::string tmpl = (fs::temp_directory_path() / "nuv-e2e-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) {
        throw std::runtime_error("mkdtemp failed");
    }
    path = tmpl;
}

TempDir::~TempDir() {
    std::error_code ec;
    fs::remove_all(path, ec);
}

std::string TempDir::write(const std::string& name, const std::string& text) const {
    std::string file = path + "/" + name;
    std::ofstream(file) << text;
    return file;
}

std::vector<std::string> ReadLines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::string LocalContent(const TempDir& dir) {
    std::string content = dir.path + "/content";
    fs::copy(NUV_CONTENT, content, fs::copy_options::recursive);
    std::ifstream in(content + "/settings.json");
    nlohmann::ordered_json settings = nlohmann::ordered_json::parse(in);
    in.close();
    for (auto it = settings.begin(); it != settings.end(); ++it) {
        const std::string& key = it.key();
        if (key.find("Url") != std::string::npos) {
            it.value() = "http://127.0.0.1:9/";
        }
    }
    std::ofstream(content + "/settings.json") << settings.dump(2);
    return content;
}
