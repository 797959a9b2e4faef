/*
 * Instantiates one template with a RectTransform root and one without under the same rect parent,
 * and checks by dynamic_cast which transform each copy received.
 */
#include <gtest/gtest.h>

#include "Support/RuntimeFixture.h"
#include "engine/Core/GameObject.h"
#include "engine/Scenes/ObjectTemplate.h"
#include "engine/Ui/RectTransform.h"

namespace
{
class ObjectTemplateRootTests : public Testing::RuntimeFixture
{
};

TEST_F(ObjectTemplateRootTests, UiTemplateCopiesHaveARectRootPlacedUnderTheirParentRect)
{
    auto parent = Engine::GameObject::CreateDetachedWith<Engine::RectTransform>("Parent");
    parent->MoveToScene(*Scene);
    int built = 0;
    // The callback only counts its calls: a single Instantiate must run it once.
    auto marker =
        Engine::ObjectTemplate::WithRoot<Engine::RectTransform>("Marker", [&](Engine::GameObject&) { ++built; });
    Engine::TemplateOptions options;
    options.Parent = &parent->GetTransform();

    auto& copy = marker.Instantiate(options);
    auto* rect = dynamic_cast<Engine::RectTransform*>(&copy.GetTransform());
    ASSERT_NE(rect, nullptr);
    rect->SetAnchoredPosition({30.0f, 0.0f});

    EXPECT_EQ(copy.Name(), "Marker");
    EXPECT_EQ(built, 1);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, 30.0f);
    // The root type comes from the template, not from the parent: under a rect parent this copy
    // still has no RectTransform.
    auto& plain = Engine::ObjectTemplate("Plain", {}).Instantiate(options);
    EXPECT_EQ(dynamic_cast<Engine::RectTransform*>(&plain.GetTransform()), nullptr);
}
} // namespace
