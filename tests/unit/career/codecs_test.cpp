/*
 * Pins down the stored form of looks, progress, designs and decals, where a value is known by its
 * place in a list. Most checks compare a slice as JSON text, given by its first place and its
 * length, and some decode the list again to see that nothing was lost.
 */
#include "career/storage/character_codec.h"
#include "career/storage/design_codec.h"
#include "career/storage/progress_codec.h"
#include "support.h"

namespace career {
namespace {

TEST(Codecs, ThePassengerFollowsTheDriver) {
    const QString looks = R"("male",254,229,229,243,211,214,"skin_1",40,210,49,"eye_1",)"
                          "0,0,0,1,35,35,35,0,0,0,1,0,0,0,1,1,1,1,1,1";
    CharacterRecord record;
    EXPECT_EQ(json(encode(record)), R"(["",)" + looks + "]");
    record.passenger = defaultPassenger();
    EXPECT_EQ(json(encode(record)), R"(["",)" + looks + R"(,"passenger",)" + looks + ",false]");

    record.passenger->choose(Palette::Skin, 3);
    record.passenger->choose(Palette::Hair, 2);
    record.passenger->choose(Palette::Beard, 1);
    record.passenger->variants = {{2, 3, 4, 5, 6, 7, 8, 9}};
    // The name and the driver's looks fill places 0 to 32 and "passenger" is 33, so the
    // passenger's skin colours begin at 35. Choice 3 counts from zero and is written as "skin_4".
    EXPECT_EQ(json(encode(record), 35, 7), R"([44,25,6,30,17,5,"skin_4"])");
    // Variants 2 and 3 are each followed by their colours, six numbers and then three; variants 4
    // to 9 stand in a row.
    EXPECT_EQ(json(encode(record), 49, 17), "[2,44,25,6,30,17,3,3,153,51,0,4,5,6,7,8,9]");
    EXPECT_EQ(record.passenger->chosen(Palette::Hair), 2);
    // One altered component is enough for the hair to match no palette entry.
    record.passenger->hair.fill.red = 1;
    EXPECT_EQ(record.passenger->chosen(Palette::Hair), std::nullopt);
}

TEST(Codecs, ProgressListsGrowOnlyAsFarAsTheyAreUsed) {
    const QCborArray goals = encode(GoalProgress{.awarded = 1ULL << 34, .jobsCompleted = 9});
    EXPECT_EQ(goals.size(), 35);
    // Place 30 holds the job count. Goal 34 stretches the list to 35 entries, and the places
    // skipped on the way stay null.
    EXPECT_EQ(json(goals, 30, 5), "[9,false,null,null,true]");

    JobsStatus jobs;
    jobs[0] = {.taken = false, .started = WallTime(std::chrono::seconds(1))};
    jobs[7] = {.taken = true, .started = WallTime(std::chrono::seconds(2))};
    // Job n takes places 2n + 1 and 2n + 2, so job 7 lands on 15 and 16, past the 13 entries of an
    // unused list.
    EXPECT_EQ(json(encode(jobs)), R"(["jobs:","false",1000,0,0,0,0,0,0,0,0,0,0,null,null,"true",2000])");

    RacerProgress racers;
    racers.unlock(60);
    racers.markBeaten(2);
    EXPECT_EQ(json(encode(racers), 64, 5), "[false,true,false,true,false]");
}

TEST(Codecs, ATweakDesignSpreadsItsWheelsAndBelongsToOneModel) {
    PartsColours design;
    design.wheels = RimSet{{70, 71}, {90, 91}, {72, 73}, {92, 93}, 4, 5, 2, 3};
    design.frontCamber = {.left = 6, .right = -6};
    design.setColour(PaintCategory::FullSpray, {1, 2, 3});
    for (std::size_t child = 0; child < kSprungChildren.size(); ++child) {
        if (!kSprungChildren[child].isDecalLayer()) design.heights[child] = 8;
    }

    const QCborArray stored = encodeTweakDesign(design, 4);
    EXPECT_EQ(stored.size(), 161);
    EXPECT_EQ(json(stored, 15, 6), "[102,102,102,1,2,3]");
    // A full spray reaches several parts but leaves the entry 194,194,194 between them alone.
    EXPECT_EQ(json(stored, 51, 9), "[1,2,3,194,194,194,1,2,3]");
    EXPECT_EQ(json(stored, 75, 12), "[4,2,1,1,1,1,1,1,1,1,5,1]");
    // Camber is stored right before left, hence -6 and then 6.
    EXPECT_EQ(json(stored, 141, 20), "[8,90,91,92,93,70,71,72,73,-6,6,3,3,0,0,3,3,8,4,8]");
    EXPECT_EQ(decodeTweakDesign(stored, 4), design);
    EXPECT_EQ(decodeTweakDesign(stored, 7), std::nullopt);
    EXPECT_EQ(decodeTweakDesign(QCborValue(), 4), std::nullopt);
}

TEST(Codecs, DecalPixelsAreAlphaFirstAndNeverReadPastTheirEnd) {
    QImage picture(2, 1, QImage::Format_ARGB32);
    picture.setPixel(0, 0, 0x80'ff'40'20);
    picture.setPixel(1, 0, 0x01'02'03'04);
    // Sizes are cut to whole pixels: 2.9 by 1.2 becomes 2 by 1, which the eight bytes just fill.
    DecalRecord decal{.pixels = decalPixels(picture), .size = {2.9, 1.2}};
    EXPECT_EQ(decal.pixels.toHex(), "80ff402001020304");
    EXPECT_EQ(decal.image(), picture);
    // Two by two would need sixteen bytes, so no picture is made.
    decal.size = {2, 2};
    EXPECT_TRUE(decal.image().isNull());
}

}  // namespace
}  // namespace career
