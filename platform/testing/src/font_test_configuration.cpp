/*
 * Builds a temporary directory with one copied font and installs a fontconfig configuration that
 * renames that copy to the requested family. The constructor goes step by step and returns at the
 * first failure, leaving the object inactive; the destructor undoes just the steps that were
 * reached. The directory path ties the parts together: the font, the cache and the scan rule all
 * lie under it or refer to it.
 */
#include <velk/testing/font_test_configuration.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <velk/font.h>
#include <velk/log.h>

namespace {

// Works in one pass, so an inserted ampersand is not escaped again: "a<b&c" becomes
// "a&lt;b&amp;c". Quotes are left alone, as the result is used only as element content, not in
// attributes.
std::string xmlEscaped(const std::string &text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: out += c; break;
        }
    }
    return out;
}

std::string configuration(const std::string &directory, const std::string &family)
{
    const std::string fonts = xmlEscaped(directory + "/fonts");
    // The cache directory comes first so that fontconfig writes the cache of the new directory there,
    // not into the user's cache. The scan-time edit applies only to files under our directory.
    return "<?xml version=\"1.0\"?>\n"
           "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
           "<fontconfig>\n"
           "  <cachedir>" +
           xmlEscaped(directory + "/cache") +
           "</cachedir>\n"
           "  <dir>" +
           fonts +
           "</dir>\n"
           "  <include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n"
           "  <match target=\"scan\">\n"
           "    <test name=\"file\" compare=\"contains\"><string>" +
           fonts +
           "/</string></test>\n"
           "    <edit name=\"family\" mode=\"assign_replace\"><string>" +
           xmlEscaped(family) +
           "</string></edit>\n"
           "  </match>\n"
           "</fontconfig>\n";
}

} // namespace

VelFontTestConfiguration::VelFontTestConfiguration(std::string family, std::string sourceFont)
{
    namespace fs = std::filesystem;
    std::error_code error;
    // mkdtemp replaces the six X in place, so the string must be writable and afterwards holds the
    // real path.
    std::string pattern = (fs::temp_directory_path(error) / "velk-fonts-XXXXXX").string();
    if (error || !mkdtemp(pattern.data())) {
        velWarning("cannot create a temporary directory for the test fonts");
        return;
    }
    // Set only once the directory exists and before the copy is tried, so the destructor also
    // cleans up after a failed copy.
    m_directory = pattern;
    const fs::path fonts = fs::path(m_directory) / "fonts";
    m_fontFile = (fonts / fs::path(sourceFont).filename()).string();
    if (!fs::create_directory(fonts, error) || !fs::copy_file(sourceFont, m_fontFile, error)) {
        velWarning("cannot copy the test font " + sourceFont);
        return;
    }
    m_active = velSetFontConfiguration(configuration(m_directory, family));
}

VelFontTestConfiguration::~VelFontTestConfiguration()
{
    // The system's configuration comes back before the files of the private one disappear.
    if (m_active)
        velResetFontConfiguration();
    if (!m_directory.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(m_directory, ignored);
    }
}
