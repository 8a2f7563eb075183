/*
 * Gives zeltool tests a per-process scratch folder that TearDown removes. It calls zeltool::run
 * directly on an argument vector and captures the exit status and both output streams in an
 * Outcome. write and read move whole files as raw bytes.
 */
#pragma once
// zeltool run in the test's process on files in a folder of its own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "command.h"
#include "db/database.h"
#include "image_fixture.h"

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

class Zeltool : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = std::filesystem::temp_directory_path() / ("zeltool_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    Outcome run(std::vector<std::string> args)
    {
        // argv[0] is the program name, as on a real command line.
        args.insert(args.begin(), "zeltool");
        // These pointers refer into args, which stays alive until run returns.
        std::vector<const char*> argv;
        for (const auto& a : args)
            argv.push_back(a.c_str());
        std::ostringstream out, err;
        zeltool::Streams streams{out, err};
        const int status = zeltool::run(int(argv.size()), argv.data(), streams);
        return {status, out.str(), err.str()};
    }

    std::string path(const std::string& name) const { return (m_dir / name).string(); }

    std::string write(const std::string& name, const std::string& text) const
    {
        std::ofstream(path(name), std::ios::binary) << text;
        return path(name);
    }

    static std::string read(const std::string& file)
    {
        // A missing file reads as an empty string, since an unopened stream yields no bytes.
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path m_dir;
};
