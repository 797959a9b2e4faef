/*
 * Checks that component queries and ComponentCast return the very addresses a dynamic_cast gives,
 * for plain and for virtual bases, and that a Transform can tell whether it is a RectTransform.
 */
#include <gtest/gtest.h>

#include "Support/RuntimeFixture.h"
#include "engine/Core/ComponentCast.h"
#include "engine/Core/GameObject.h"
#include "engine/Ui/RectTransform.h"

namespace
{
using namespace Engine;

class IFirst
{
public:
    virtual ~IFirst() = default;
    int First = 1;
};

class ISecond
{
public:
    virtual ~ISecond() = default;
    int Second = 2;
};

// Interfaces reached through virtual bases sit at an offset only the complete class knows.
class Both : public Component, public virtual IFirst, public virtual ISecond
{
};

// Holds IFirst as an ordinary base, so the part sits elsewhere than in Both. An offset found for
// one class and used on the other would give a wrong address.
class FirstOnly : public Component, public IFirst
{
};

class ComponentCastTests : public Testing::RuntimeFixture
{
};

TEST_F(ComponentCastTests, QueriesFindTheSamePartsACastWouldOnEveryObjectOfAClass)
{
    // Later rounds ask the same questions of new objects, so an answer kept per class must fit
    // every object of it.
    for (int round = 0; round < 3; ++round)
    {
        auto& object = GameObject::Create("Object");
        auto& first = object.AddComponent<FirstOnly>();
        auto& both = object.AddComponent<Both>();
        EXPECT_EQ(object.GetComponent<IFirst>(), dynamic_cast<IFirst*>(&first)) << round;
        EXPECT_EQ(object.GetComponent<ISecond>(), dynamic_cast<ISecond*>(&both)) << round;
        EXPECT_EQ(object.GetComponent<Both>(), &both) << round;
        // Reading the field through the interface shows that the pointer really lands on the
        // ISecond part.
        EXPECT_EQ(object.GetComponent<ISecond>()->Second, 2);
        const auto all = object.GetComponents<IFirst>();
        ASSERT_EQ(all.size(), 2u);
        EXPECT_EQ(all[1], dynamic_cast<IFirst*>(&both));
        // Sharing the IFirst interface does not make a Both a FirstOnly.
        EXPECT_EQ(ComponentCast<FirstOnly>::From(both), nullptr);
        EXPECT_EQ(ComponentCast<Transform>::From(object.GetTransform()), &object.GetTransform());
    }
}

TEST_F(ComponentCastTests, ATransformKnowsWhetherItIsARectTransform)
{
    auto& plain = GameObject::Create("Plain");
    auto& ui = GameObject::CreateWith<RectTransform>("Ui");
    EXPECT_FALSE(plain.GetTransform().IsRect());
    EXPECT_EQ(RectTransform::Of(plain.GetTransform()), nullptr);
    EXPECT_TRUE(ui.GetTransform().IsRect());
    EXPECT_EQ(RectTransform::Of(ui.GetTransform()), ui.GetComponent<RectTransform>());
    EXPECT_EQ(plain.GetComponent<RectTransform>(), nullptr);
}
} // namespace
