// A fixture for tests below the scene graph: an assets folder and a writable directory of the test's own,
// and the log's warnings and errors, recorded in place of printed.
#pragma once

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/storage/files.h"

namespace zuvo {

class Sandbox : public testing::Test {
protected:
    Sandbox() {
        std::filesystem::create_directory(assets);
        files::setUp({assets}, data);
        log::redirect([this](log::Level level, std::string_view line) {
            wholeLog += line;
            if (level >= log::Level::warning) complaints.emplace_back(line);
        });
    }

    ~Sandbox() override {
        log::redirect({});
        std::filesystem::remove_all(root);
    }

    static void put(const std::filesystem::path& path, std::string_view bytes) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }

    static std::string bytesOf(const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    static std::string repeated(std::string_view text, std::size_t times) {
        std::string all;
        while (times-- > 0) all += text;
        return all;
    }

    const std::filesystem::path root = mkdtemp((testing::TempDir() + "zuvo-XXXXXX").data());
    const std::filesystem::path assets = root / "assets";
    const std::filesystem::path data = root / "data";
    std::vector<std::string> complaints;
    std::string wholeLog;
};

}  // namespace zuvo
