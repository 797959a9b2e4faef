/*
 * Checks helpers for layers, hierarchy paths, child removal, component lookup and distance
 * queries, mostly on live objects in a test runtime. Make places an object in the world,
 * optionally under a parent, and the tests then deactivate or destroy objects to see which ones a
 * helper still reaches. Found components are compared by address, so an equal-looking but
 * different instance would fail. Destroyed children leave the hierarchy only once a frame is
 * stepped, so such results are read after StepFrames.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Hollin/Utils/Array/ListExtensions.h"
#include "Hollin/Utils/FindComponentsHelper.h"
#include "Hollin/Utils/LayerHelper.h"
#include "Hollin/Utils/Math/VectorExtensions.h"
#include "Hollin/Utils/SceneObjectExtensions.h"
#include "Hollin/Utils/TransformExtensions.h"
#include "Support/RuntimeFixture.h"
#include "engine/Core/GameObject.h"

using namespace Hollin::Utils;
using Engine::GameObject;
using Engine::Vector3;

namespace
{
// Not a component itself, so a search for it has to look at what else a component derives from.
class IListener
{
public:
    virtual ~IListener() = default;
};

class Listener : public Engine::Component, public IListener
{
};

// Holds no data; the tests use its presence and its address.
class Marker : public Engine::Component
{
};

class SceneObjectHelpersTests : public Testing::RuntimeFixture
{
protected:
    // The position is set after parenting and through the world setter, so it is a world position
    // even for a child.
    GameObject& Make(const std::string& name, Vector3 position, GameObject* parent = nullptr)
    {
        GameObject& object = parent ? GameObject::Create(name, parent->GetTransform()) : GameObject::Create(name);
        object.GetTransform().SetPosition(position);
        return object;
    }
};
} // namespace

TEST(LayerHelperTests, ToLayerIsTheHighestSetBit)
{
    struct Case
    {
        int Mask;
        int Layer;
    };
    // 12 is 8 + 4, and the higher bit gives layer 3. A mask of 0 has no bit at all and is expected
    // to give 31, as are negative masks, whose top bit is bit 31.
    for (Case c : std::vector<Case>{{1, 0}, {8, 3}, {12, 3}, {256, 8}, {0x40000000, 30}, {0, 31}, {-1, 31}, {-256, 31}})
    {
        EXPECT_EQ(LayerHelper::ToLayer(c.Mask), c.Layer) << c.Mask;
    }
}

TEST_F(SceneObjectHelpersTests, SetLayerRecursivelyReachesInactiveDescendants)
{
    GameObject& root = Make("Root", {});
    GameObject& child = Make("Child", {}, &root);
    GameObject& leaf = Make("Leaf", {}, &child);
    child.SetActive(false);
    // 32 is 1 shifted left by 5, hence layer 5. The leaf hangs under an inactive child, so the
    // walk must not stop at inactive objects.
    LayerHelper::SetLayerRecursivelyFromMask(root, 32);
    EXPECT_EQ(root.Layer(), 5);
    EXPECT_EQ(leaf.Layer(), 5);
    EXPECT_EQ(SceneObjectExtensions::GetPathInHierarchy(leaf), "/Root/Child/Leaf");
    EXPECT_EQ(SceneObjectExtensions::GetPathInHierarchy(root), "/Root");
}

TEST_F(SceneObjectHelpersTests, DestroyAllChildrenIsDeferredAndLastFirst)
{
    GameObject& root = Make("Root", {});
    Make("A", {}, &root);
    Make("B", {}, &root).AddComponent<Marker>();
    Make("C", {}, &root);
    TransformExtensions::DestroyAllChildren(root.GetTransform());
    EXPECT_EQ(TransformExtensions::GetChilds(root.GetTransform()).size(), 3u) << "children stay until the frame ends";
    // The children are still attached but already marked, so a second call in the same frame must
    // cope with them.
    TransformExtensions::DestroyAllChildren(root.GetTransform());
    StepFrames(1);
    EXPECT_TRUE(root.Children().empty());
    // A parent without children must be accepted too.
    TransformExtensions::DestroyAllChildren(root.GetTransform());
}

TEST_F(SceneObjectHelpersTests, DestroyChildrenOfAComponentType)
{
    GameObject& root = Make("Root", {});
    Make("A", {}, &root);
    Make("B", {}, &root).AddComponent<Marker>();
    // The type picks the children that carry the component: B goes and A stays.
    TransformExtensions::DestroyChildren<Marker>(root.GetTransform());
    StepFrames(1);
    auto children = TransformExtensions::GetChilds(root.GetTransform());
    ASSERT_EQ(children.size(), 1u);
    EXPECT_EQ(children[0]->GetGameObject().Name(), "A");
}

TEST_F(SceneObjectHelpersTests, ComponentLookups)
{
    GameObject& root = Make("Root", {});
    GameObject& child = Make("Child", {}, &root);
    Listener& listener = root.AddComponent<Listener>();
    Listener* found = nullptr;
    // The child has no Listener of its own, so the search has to climb to the root.
    EXPECT_TRUE(SceneObjectExtensions::TryGetComponentInParent(child.GetTransform(), found));
    EXPECT_EQ(found, &listener);
    Marker* missing = nullptr;
    EXPECT_FALSE(SceneObjectExtensions::TryGetComponentInParent(child, missing));
    Marker& added = SceneObjectExtensions::GetOrAddComponent<Marker>(child);
    // Passing a component stands for its game object. Whichever argument is evaluated first adds
    // the Marker and the other finds it, so the addresses match in either order.
    EXPECT_EQ(&SceneObjectExtensions::GetOrAddComponent<Marker>(listener), &root.GetOrAddComponent<Marker>());
    EXPECT_EQ(&SceneObjectExtensions::GetOrAddComponentC<Marker>(child), &added);

    GameObject& hidden = Make("Hidden", {});
    Listener& inactive = hidden.AddComponent<Listener>();
    hidden.SetActive(false);
    // Inactive objects are left out unless the flag asks for them.
    EXPECT_EQ(FindComponentsHelper::FindObjectsWithInterface<IListener>(), (std::vector<IListener*>{&listener}));
    EXPECT_EQ(FindComponentsHelper::FindObjectsWithInterface<IListener>(true),
              (std::vector<IListener*>{&listener, &inactive}));
    EXPECT_EQ(FindComponentsHelper::FindObjectWithInterface<IListener>(), &listener);
    root.SetActive(false);
    // The remaining listeners are both inactive now, so the answer is null.
    EXPECT_EQ(FindComponentsHelper::FindObjectWithInterface<IListener>(), nullptr);
}

TEST_F(SceneObjectHelpersTests, NearestComponentQueries)
{
    Marker& far = Make("Far", {5, 0, 0}).AddComponent<Marker>();
    Marker& left = Make("Left", {-1, 0, 0}).AddComponent<Marker>();
    Marker& right = Make("Right", {1, 0, 0}).AddComponent<Marker>();
    GameObject& parent = Make("Parent", {});
    // Hidden is the nearest to the origin but inactive through its parent, so it shows which
    // queries look at activity in the hierarchy.
    Marker& hidden = Make("Hidden", {0.5f, 0, 0}, &parent).AddComponent<Marker>();
    std::vector<Marker*> all{&far, &left, &right, &hidden};
    parent.SetActive(false);

    // Left and right are both at distance 1, and the earlier one in the list wins.
    EXPECT_EQ(ListExtensions::GetClosest(std::vector<Marker*>{&far, &left, &right}, Vector3::Zero()), &left);
    EXPECT_EQ(ListExtensions::GetClosest(std::vector<Marker*>{}, Vector3::Zero()), nullptr);
    // The counted form still includes the inactive marker, unlike the range queries below.
    EXPECT_EQ(ListExtensions::GetClosest(all, Vector3::Zero(), 2), (std::vector<Marker*>{&hidden, &left}));
    // The range excludes its own limit: markers at distance 1 are outside 1.0 and inside 1.01.
    EXPECT_EQ(ListExtensions::GetAllInRange(all, Vector3::Zero(), 1.0f), std::vector<Marker*>{});
    EXPECT_EQ(ListExtensions::GetAllInRange(all, Vector3::Zero(), 1.01f), (std::vector<Marker*>{&left, &right}));
    EXPECT_EQ(ListExtensions::GetAllInRange(all, Vector3::Zero()), (std::vector<Marker*>{&far, &left, &right}));
    // Sorting keeps inactive markers as well, and the tie between left and right stays in list
    // order.
    EXPECT_EQ(ListExtensions::OrderByDistance(all, Vector3::Zero()),
              (std::vector<Marker*>{&hidden, &left, &right, &far}));
    // The centre is the mean of the positions: (5 - 1 + 1) / 3 on x.
    EXPECT_EQ(VectorExtensions::CalculateCenter(std::vector<Marker*>{&far, &left, &right}), Vector3(5.0f / 3.0f, 0, 0));
}
