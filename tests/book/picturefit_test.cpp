#include "book/picturefit.h"

#include <gtest/gtest.h>

using namespace potomnik;

namespace {

struct FitCase {
    const char *name;
    QSizeF picture;
    QSizeF box;
    QRectF drawn;
};

class MiniaturaTest : public testing::TestWithParam<FitCase> {};

TEST_P(MiniaturaTest, DrawsTheWholePictureCentredAsLargeAsTheBoxAllows)
{
    const FitCase &c = GetParam();
    const QRectF r = Miniatura(c.picture, c.box);
    EXPECT_NEAR(r.x(), c.drawn.x(), 1e-3);
    EXPECT_NEAR(r.y(), c.drawn.y(), 1e-3);
    EXPECT_NEAR(r.width(), c.drawn.width(), 1e-3);
    EXPECT_NEAR(r.height(), c.drawn.height(), 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, MiniaturaTest,
    testing::Values(
        // Relatively wider than the box: the width fills it, 78 pixels above and below.
        FitCase{"WiderThanTheBox", {400, 300}, {209, 313}, {0, 78.125, 209, 156.75}},
        // Relatively taller: enlarged to the box's height, 26 pixels at each side.
        FitCase{"TallerAndEnlarged", {100, 200}, {209, 313}, {26.25, 0, 156.5, 313}},
        FitCase{"SameProportionsFillTheBox", {418, 626}, {209, 313}, {0, 0, 209, 313}},
        FitCase{"SmallSquareEnlarged", {10, 10}, {200, 100}, {50, 0, 100, 100}}),
    [](const testing::TestParamInfo<FitCase> &info) { return std::string(info.param.name); });

TEST(MiniaturaEdgeTest, NothingIsDrawnForAPictureOrBoxWithoutArea)
{
    EXPECT_TRUE(Miniatura({0, 300}, {209, 313}).isEmpty());
    EXPECT_TRUE(Miniatura({400, 300}, {0, 0}).isEmpty());
}

TEST(MiniaturaEdgeTest, ArithmeticIsInSinglePrecision)
{
    // 1/3 of the box's width is not exact in single precision: the result is
    // the float quotient, not the double one.
    const QRectF r = Miniatura({3, 1}, {1, 1});
    const float f = 3.0f / 1.0f;
    EXPECT_EQ(r.height(), double(1.0f / f));
    EXPECT_EQ(r.y(), double((1.0f - 1.0f / f) / 2));
}

} // namespace
