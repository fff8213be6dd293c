#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <velk/url.h>
#include <velk/morl/engine.h>

#include "../../support/document_fixture.h"
#include "../../support/test_directory.h"
#include "runtime_test_types.h"

// A directory of documents written by the test, and the instance of the main one in an engine of its own.
class MorlRuntime : public VelTestDocument
{
public:
    using Files = std::vector<std::pair<std::string, std::string>>;

protected:
    void SetUp() override
    {
        velRuntimeTestLog().clear();
        directory = velTestDirectory("velk-morl-runtime");
        std::filesystem::remove_all(directory);
        std::filesystem::create_directories(directory);
    }

    void TearDown() override
    {
        VelTestDocument::TearDown();
        std::filesystem::remove_all(directory);
    }

    void write(const std::string &file, std::string_view source) const { std::ofstream(directory / file) << source; }

    std::string urlOf(const std::string &file) const
    {
        return VelUrl::fromLocalFile((directory / file).string()).toString();
    }

    // Writes the files and main.morl, compiles main.morl and creates it; null (with errors() telling why) when
    // it does not compile or create.
    VelObject *load(std::string_view source, const Files &others = {})
    {
        for (const auto &[file, text] : others)
            write(file, text);
        write("main.morl", source);
        return instantiate(std::make_unique<VelMorlEngine>(), VelUrl(urlOf("main.morl")));
    }

    // The warnings logged so far, with the directory's path shortened to "DIR/".
    std::vector<std::string> warnings() const
    {
        std::vector<std::string> out;
        const std::string prefix = directory.string() + "/";
        for (std::string text : log.messages()) {
            for (std::size_t at; (at = text.find(prefix)) != std::string::npos;)
                text.replace(at, prefix.size(), "DIR/");
            out.push_back(std::move(text));
        }
        return out;
    }

    std::filesystem::path directory;
};

// A script step of a table case: run an assignment, or check an expression's printed value.
struct MorlStep
{
    std::string script;
    std::string expected; // empty: only run the script
};
