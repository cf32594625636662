// lacquerly_contentgen OUTPUT_DIR: writes the generated content of the game into OUTPUT_DIR.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>

#include "tools/contentgen/ContentGen.h"

namespace contentgen {

// Returns true both when the file was replaced and when it already held these bytes. Only a
// replacement raises written_, and each failure raises failures_, so a second run over unchanged
// output reports no updates from here and leaves the files' timestamps alone.
bool Output::Write(const std::string& resourcePath, const std::string& bytes) {
    namespace fs = std::filesystem;
    const fs::path file = root_ / resourcePath;
    {
        std::ifstream in(file, std::ios::binary);
        if (in) {
            std::ostringstream old;
            old << in.rdbuf();
            if (old.str() == bytes) return true;
        }
    }
    // A failure to create the folders is not reported here: opening the temporary file then fails
    // and is counted below.
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    // The temporary file sits beside its target, so the rename stays in one folder and readers see
    // the old content or the new, not a half-written file.
    const fs::path temp = file.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::fprintf(stderr, "contentgen: cannot write %s\n", temp.string().c_str());
            ++failures_;
            return false;
        }
    }
    fs::rename(temp, file, ec);
    if (ec) {
        std::fprintf(stderr, "contentgen: cannot write %s: %s\n", file.string().c_str(),
                     ec.message().c_str());
        ++failures_;
        return false;
    }
    ++written_;
    return true;
}

}  // namespace contentgen

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    contentgen::Output out(argv[1]);
    contentgen::GenerateSounds(out);
    contentgen::GenerateNailMasks(out);
    contentgen::GenerateBrushContent(out);
    contentgen::GenerateHand(out);
    contentgen::GenerateCustomer(out);
    contentgen::GenerateHandProps(out);
    contentgen::GeneratePaperToolImages(out);
    contentgen::GenerateScreenImages(out);
    contentgen::GenerateDecorImages(out);
    contentgen::GenerateFreeModeScreenImages(out);
    contentgen::GenerateGuidedContent(out);
    std::printf("contentgen: %d file(s) updated in %s\n", out.written(), argv[1]);
    // A failed write does not stop main from calling the later generators; it shows here as status
    // 1, while 2 means wrong usage.
    return out.failures() ? 1 : 0;
}
