/*
 * Checks an image's fill and material at their edge cases: out-of-range and non-finite fill
 * amounts, the image types that a partial fill cuts, and a material destroyed while still
 * assigned.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "Support/UiFixture.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/UiMaterial.h"

namespace
{
using Engine::Image;
using Engine::ImageType;

class ImageTests : public Testing::UiFixture
{
};

TEST_F(ImageTests, FillAmountIsClampedToZeroOne)
{
    auto& image = MakeImage("Bar");
    struct Case
    {
        float Set;
        float Expected;
    };
    // NaN needs its own handling, since comparisons with it are false and a plain clamp would pass
    // it through; here it must read as 0.
    for (Case c :
         {Case{0.25f, 0.25f}, Case{-1.0f, 0.0f}, Case{1.5f, 1.0f}, Case{1.0f, 1.0f},
          Case{std::numeric_limits<float>::quiet_NaN(), 0.0f}, Case{std::numeric_limits<float>::infinity(), 1.0f}})
    {
        image.SetFillAmount(c.Set);
        EXPECT_EQ(image.FillAmount(), c.Expected) << c.Set;
    }
}

TEST_F(ImageTests, OnlyFilledAndSlicedImagesAreCutByTheFill)
{
    auto& image = MakeImage("Bar");
    image.SetFillAmount(0.5f);
    for (auto [type, cut] : {std::pair{ImageType::Simple, false}, std::pair{ImageType::Tiled, false},
                             std::pair{ImageType::Sliced, true}, std::pair{ImageType::Filled, true}})
    {
        image.SetType(type);
        EXPECT_EQ(image.IsFillCut(), cut) << static_cast<int>(type);
    }
    // The type is still Filled from the last loop pass, so only the full amount explains why
    // nothing is cut.
    image.SetFillAmount(1.0f);
    EXPECT_FALSE(image.IsFillCut());
}

TEST_F(ImageTests, ADestroyedMaterialReadsAsTheDefault)
{
    auto& image = MakeImage("Icon");
    auto grey = Engine::UiMaterial::Create("Grey");
    grey->SetGrayscale(true);
    image.SetMaterial(grey);
    EXPECT_EQ(image.Material(), grey);

    auto copy = grey->Clone();
    EXPECT_NE(copy, grey);
    EXPECT_TRUE(copy->Grayscale());
    EXPECT_EQ(copy->Name(), "Grey");

    // Destruction is deferred. The image returns the material until the frame ends and null
    // afterwards, although the test still holds its handle; the clone lives on independently.
    Engine::Object::Destroy(grey.get());
    EXPECT_EQ(image.Material(), grey) << "until the end of the frame";
    StepFrames(1);
    EXPECT_EQ(image.Material(), nullptr);
    EXPECT_TRUE(copy->IsAlive());
}
} // namespace
