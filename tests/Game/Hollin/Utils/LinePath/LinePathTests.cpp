/*
 * Checks a UI line path assembled from marker objects. Each marker supplies its child rects as
 * points relative to a root; LinePath joins the points of the active markers, smooths the corners
 * and passes the result to the line renderer. Length and position queries read the stored result,
 * so UpdateSpline has to run before them.
 */
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "Hollin/Utils/LinePath/LinePath.h"
#include "Hollin/Utils/LinePath/LinePointsRoot.h"
#include "Support/UiFixture.h"

using namespace Hollin::Utils;
using Engine::Vector2;

namespace
{
class LinePathTests : public Testing::UiFixture
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because the rects below are built on it.
        UiFixture::SetUp();
        Root = &MakeRect("Root");
        auto& object = Root->GetGameObject();
        Renderer = &object.AddComponent<Engine::UiLineRenderer>();
        Path = &object.AddComponentWith<LinePath>(
            [&](LinePath& p)
            {
                p.SetLineRenderer(*Renderer);
                p.SetRoot(*Root);
            });
    }

    // Creates one child rect per point, in list order, which is the order the marker reports them.
    // Points are offsets from the marker, not from the root.
    LinePointsRoot& Marker(const std::string& name, Engine::Transform& parent, Vector2 at,
                           const std::vector<Vector2>& points)
    {
        Engine::RectTransform& rect = MakeRect(name, &parent, at);
        for (size_t i = 0; i < points.size(); ++i)
        {
            MakeRect(name + std::to_string(i), &rect, points[i]);
        }
        return rect.GetGameObject().AddComponent<LinePointsRoot>();
    }

    Engine::RectTransform* Root = nullptr;
    Engine::UiLineRenderer* Renderer = nullptr;
    LinePath* Path = nullptr;
};
} // namespace

TEST_F(LinePathTests, MarkersAddTheirAncestorsOffsets)
{
    Engine::RectTransform& group = MakeRect("Group", Root, {100, 0});
    LinePointsRoot& marker = Marker("M", group, {0, 50}, {{1, 2}, {3, 4}});
    auto points = marker.GetPoints(*Root);
    ASSERT_EQ(points.size(), 2u);
    // Offsets add up along the chain: x = 100 + 0 + 1, y = 0 + 50 + 2.
    EXPECT_EQ(points[0], Engine::Vector3(101, 52, 0));
    EXPECT_EQ(points[1], Engine::Vector3(103, 54, 0));
    // The given root must be an ancestor of the marker.
    EXPECT_THROW((void)marker.GetPoints(MakeRect("Elsewhere")), std::invalid_argument);
    // A child without a RectTransform makes the whole marker unusable.
    Engine::GameObject::Create("Plain", marker.GetTransform());
    EXPECT_THROW((void)marker.GetPoints(*Root), std::invalid_argument);
}

TEST_F(LinePathTests, BuildsTheSmoothedPathFromActiveMarkersInHierarchyOrder)
{
    Marker("First", *Root, {0, 0}, {{0, 0}, {10, 0}});
    Marker("Second", *Root, {0, 0}, {{10, 10}});
    Marker("Hidden", *Root, {0, 0}, {{99, 99}}).GetGameObject().SetActive(false);
    Path->UpdateSpline();
    auto points = Path->GetPositions();
    // The two markers form one corner: first point, ten arc samples from (9, 0), last point. The
    // hidden marker adds nothing.
    ASSERT_EQ(points.size(), 12u);
    EXPECT_EQ(points.front(), Vector2(0, 0));
    EXPECT_EQ(points[1], Vector2(9, 0));
    EXPECT_EQ(points.back(), Vector2(10, 10));
    EXPECT_EQ(Renderer->Points(), points);
}

TEST_F(LinePathTests, PositionAtAFractionOfTheLength)
{
    Marker("Corner", *Root, {0, 0}, {{0, 0}, {10, 0}, {10, 10}});
    // Without rounding the corner stays sharp and the length is exactly 10 + 10.
    Path->SetSmoothRange(0.0f);
    Path->UpdateSpline();
    EXPECT_FLOAT_EQ(Path->CalculateLength(), 20.0f);
    struct Case
    {
        float Fraction;
        Vector2 Expected;
    };
    // Half of 20 lands on the corner and a quarter lands at x = 5; fractions outside 0 to 1 end at
    // the nearer end.
    for (Case c : std::vector<Case>{{0.5f, {10, 0}}, {0.25f, {5, 0}}, {2.0f, {10, 10}}, {0.0f, {0, 0}}, {-1, {0, 0}}})
    {
        EXPECT_EQ(Path->GetPositionAt(c.Fraction), c.Expected) << c.Fraction;
    }
}

TEST_F(LinePathTests, TooFewPointsFail)
{
    Marker("Lonely", *Root, {0, 0}, {{1, 1}});
    EXPECT_THROW(Path->UpdateSpline(), std::out_of_range);
    // The failed update leaves the path empty, and both queries then answer zero instead of
    // throwing.
    EXPECT_EQ(Path->GetPositionAt(0.5f), Vector2(0, 0)) << "nothing stored yet";
    EXPECT_EQ(Path->CalculateLength(), 0.0f);
}
