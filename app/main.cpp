#include <iostream>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/Runner.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    nuv::Options options;
    try {
        options = nuv::ParseOptions(args);
    } catch (const std::exception& e) {
        std::cerr << "nuv: " << e.what() << '\n';
        return 2;
    }
    if (options.help) {
        std::cout << nuv::HelpText();
        return 0;
    }
    try {
        return nuv::Run(options);
    } catch (const std::exception& e) {
        std::cerr << "nuv: " << e.what() << '\n';
        return 2;
    }
}
