// A file replaced by content written in pieces: whole or not at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/atomic_file.h"
#include "support/file_contents.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(AtomicFileWriter, PiecesReplaceTheFileOnlyWhenCommitted) {
    testsupport::TempFolder temp{"atomic_writer"};
    const fs::path file = temp / "track.wav";
    std::ofstream(file) << "old";
    {
        // Dropped halfway (the app closing while it wrote): the old file stays, no temporary.
        engine::AtomicFileWriter writer;
        ASSERT_FALSE(writer.Begin(file));
        ASSERT_FALSE(writer.Write("new "));
        EXPECT_EQ(std::distance(fs::directory_iterator(temp.Path()), fs::directory_iterator()), 2);
    }
    EXPECT_EQ(testsupport::FileContents(file), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(temp.Path()), fs::directory_iterator()), 1);

    engine::AtomicFileWriter writer;
    ASSERT_FALSE(writer.Begin(file));
    for (const char* piece : {"new ", "content ", "in pieces"}) ASSERT_FALSE(writer.Write(piece));
    ASSERT_FALSE(writer.Commit());
    EXPECT_EQ(testsupport::FileContents(file), "new content in pieces");
    EXPECT_EQ(std::distance(fs::directory_iterator(temp.Path()), fs::directory_iterator()), 1);
    // A writer used after its commit refuses rather than writing anywhere.
    EXPECT_TRUE(writer.Write("more"));
    EXPECT_TRUE(writer.Commit());

    // A folder that is not there: Begin says so and nothing is made.
    engine::AtomicFileWriter elsewhere;
    const auto problem = elsewhere.Begin(temp / "absent" / "file");
    ASSERT_TRUE(problem);
    EXPECT_NE(problem->find("cannot create a temporary file in"), std::string::npos) << *problem;
    EXPECT_NE(elsewhere.LastError(), 0);
}

}  // namespace
