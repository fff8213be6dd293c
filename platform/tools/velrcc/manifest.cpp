#include "manifest.h"

#include <sstream>

VelRccManifest velRccParseManifest(const std::string &text)
{
    VelRccManifest manifest;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::istringstream fields(line);
        std::vector<std::string> words;
        for (std::string word; fields >> word;)
            words.push_back(word);
        if (words.empty() || words.front().starts_with('#'))
            continue;
        if (words.size() != 3) {
            manifest.errors.push_back({number, "expected 'RESOURCE-PATH SOURCE-FILE packed|plain'"});
            continue;
        }
        if (words[2] != "packed" && words[2] != "plain") {
            manifest.errors.push_back({number, "unknown packing '" + words[2] + "': expected 'packed' or 'plain'"});
            continue;
        }
        manifest.entries.push_back({number, words[0], words[1], words[2] == "packed"});
    }
    return manifest;
}
