/*
 * Turns a set of grid cells into sprite tiles that draw its outline and fill its inside. Build
 * converts the placements to local units and places corners from each cell's neighbours.
 * BuildEdges then joins corners that share a row or column, and BuildCenters joins edges that face
 * each other. Each stage reads the positions of tiles placed before it, so their order is fixed.
 * The tiles are children of the builder, and the three lists hold plain pointers to them that last
 * only until the next Clear or Build.
 */
#include "Core/GameGrid/Tiles/GearTilesBuilder.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Core/GameGrid/Tiles/SpriteConnector.h"
#include "Hollin/Utils/TransformExtensions.h"
#include "engine/Core/GameObject.h"
#include "engine/Rendering/SpriteRenderer.h"

namespace Core::GameGrid
{
namespace
{
Engine::Vector2 Plane(const Engine::Vector3& v)
{
    return {v.x, v.y};
}

// A tile's length along an axis: its sprite's size times its scale.
float Length(const Engine::SpriteRenderer& renderer, bool alongY)
{
    const auto& sprite = renderer.GetSprite();
    if (!sprite)
    {
        // A tile without a sprite counts as having no length, which matters when ConnectEdges
        // compares two edges.
        return 0.0f;
    }
    const auto scale = renderer.GetTransform().LocalScale();
    return alongY ? sprite->WorldSize().y * scale.y : sprite->WorldSize().x * scale.x;
}

Side Opposite(Side side)
{
    switch (side)
    {
    case Side::Left:
        return Side::Right;
    case Side::Right:
        return Side::Left;
    case Side::Top:
        return Side::Bottom;
    default:
        return Side::Top;
    }
}
} // namespace

// Puts floats that differ only by rounding into one row or column: 0.5 and 0.50004 both give 500,
// while 0.502 gives 502.
long long GearTilesBuilder::CoordKey(float v)
{
    const double scaled = static_cast<double>(v) / 0.001;
    // Converting NaN or infinity to an integer is undefined in C++, so these values share one
    // fixed key.
    if (!std::isfinite(scaled))
    {
        return std::numeric_limits<long long>::min();
    }
    return static_cast<long long>(std::nearbyint(scaled));
}

void GearTilesBuilder::Clear()
{
    // Every child goes, whether or not it is a tile, so an object that must survive a rebuild
    // cannot be parented here.
    for (auto* child : Hollin::Utils::TransformExtensions::GetChilds(GetTransform()))
    {
        Engine::Object::Destroy(child->GetGameObject());
    }
    _corners.clear();
    _edges.clear();
    _centers.clear();
}

// A null sprite still yields an object with a renderer, so the later stages have a tile to
// position and connect.
Engine::SpriteRenderer& GearTilesBuilder::SpawnSpriteRenderer(const Engine::SpritePtr& sp)
{
    auto& object = Engine::GameObject::Create(sp ? sp->Name : std::string("Tile"), GetTransform());
    object.SetLayer(GetGameObject().Layer());
    object.GetTransform().SetLocalPosition({});
    object.GetTransform().SetLocalRotation(Engine::Quaternion::Identity());
    auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
    renderer.SetSprite(sp);
    return renderer;
}

void GearTilesBuilder::Build(const std::vector<GearPlacement>& gp, int order)
{
    _orderCenter = order;
    _orderEdges = order;
    _orderCorners = order;
    // Done before the world position is read below, because the origin must be the place where the
    // tiles will hang.
    GetTransform().SetLocalPosition({});
    Clear();
    _placements = gp;
    _byCoord.clear();
    _coordSet.clear();
    // The old tiles are already gone, so an empty set or a missing tile set leaves nothing drawn.
    if (gp.empty() || !_tileSet)
    {
        return;
    }
    // The placements are in the plane the builder's local x-y plane lies in; the tiles are laid out in local units.
    const auto position = GetTransform().Position();
    const auto lossy = GetTransform().LossyScale();
    _origin = {position.x, position.z};
    const float scaleX = std::max(std::fabs(lossy.x), 0.0001f);
    const float scaleY = std::max(std::fabs(lossy.y), 0.0001f);
    for (const auto& placement : gp)
    {
        GearPlacement local = placement;
        // With the origin at x 2 and a scale of 2, a placement at x 5 lands at local x 1.5. The
        // placement's y is measured against the builder's world z, which _origin.y holds.
        local.WorldPos = {(placement.WorldPos.x - _origin.x) / scaleX, (placement.WorldPos.y - _origin.y) / scaleY,
                          0.0f};
        const std::pair<int, int> key{placement.Coord.x, placement.Coord.y};
        // A repeated coordinate is listed once, at its first place, but the last placement given
        // for it is the one kept.
        if (_byCoord.find(key) == _byCoord.end())
        {
            _coordSet.push_back(placement.Coord);
        }
        _byCoord[key] = local;
    }

    std::vector<CornerData> corners;
    std::vector<EdgeData> innerEnds;
    for (auto coord : _coordSet)
    {
        PlaceCorners(_byCoord[{coord.x, coord.y}], corners, innerEnds);
    }
    auto edges = BuildEdges(corners);
    // An inner corner also borders the inside, so its two ends join the centre fill like edges.
    // They are added after BuildEdges, which works from the corners alone.
    edges.insert(edges.end(), innerEnds.begin(), innerEnds.end());
    BuildCenters(edges);
}

bool GearTilesBuilder::Has(Engine::Vector2Int coord) const
{
    return _byCoord.find({coord.x, coord.y}) != _byCoord.end();
}

// Up means y + 1. PlaceCorners puts the top at the larger WorldPos.y, so the two must grow in the
// same direction.
GearTilesBuilder::CellInfo GearTilesBuilder::InfoOf(Engine::Vector2Int c) const
{
    CellInfo info;
    info.up = Has({c.x, c.y + 1});
    info.down = Has({c.x, c.y - 1});
    info.left = Has({c.x - 1, c.y});
    info.right = Has({c.x + 1, c.y});
    info.upLeft = Has({c.x - 1, c.y + 1});
    info.upRight = Has({c.x + 1, c.y + 1});
    info.downLeft = Has({c.x - 1, c.y - 1});
    info.downRight = Has({c.x + 1, c.y - 1});
    return info;
}

Engine::SpriteRenderer* GearTilesBuilder::PlaceTile(const Engine::SpritePtr& sprite, Engine::Vector2 position, float z,
                                                    int order)
{
    auto& renderer = SpawnSpriteRenderer(sprite);
    renderer.GetTransform().SetLocalPosition({position.x, position.y, z});
    renderer.SetSortingOrder(order);
    return &renderer;
}

void GearTilesBuilder::PlaceCorners(const GearPlacement& placement, std::vector<CornerData>& corners,
                                    std::vector<EdgeData>& ends)
{
    const auto info = InfoOf(placement.Coord);
    const auto& set = *_tileSet;
    const Engine::Vector2 c = Plane(placement.WorldPos);
    const float l = c.x - _cellSize.x / 2.0f;
    const float r = c.x + _cellSize.x / 2.0f;
    const float t = c.y + _cellSize.y / 2.0f;
    const float b = c.y - _cellSize.y / 2.0f;
    CornerData data;
    data.Coord = placement.Coord;
    // A corner gets an outer tile when both neighbours beside it are absent, and an inner tile
    // when both are present but the diagonal one is not; otherwise this cell places none there.
    // For cells (0,0), (1,0) and (0,1), only (0,0) has up and right without upRight, so the notch
    // gets one InnerTR.
    auto corner = [&](bool outer, const Engine::SpritePtr& outerSprite, bool inner,
                      const Engine::SpritePtr& innerSprite, Engine::Vector2 at, Side verticalLook,
                      Side horizontalLook) -> Engine::SpriteRenderer*
    {
        if (outer)
        {
            auto* tile = PlaceTile(outerSprite, at, placement.WorldPos.z, _orderCorners);
            _corners.push_back(tile);
            return tile;
        }
        if (inner)
        {
            auto* tile = PlaceTile(innerSprite, at, placement.WorldPos.z, _orderCorners);
            _corners.push_back(tile);
            // One inner tile is entered as two edges: a Left or Right look makes EdgeData
            // vertical, a Top or Bottom look makes it horizontal.
            ends.emplace_back(tile, verticalLook);
            ends.emplace_back(tile, horizontalLook);
            return tile;
        }
        return nullptr;
    };
    data.LT = corner(!info.up && !info.left, set.CornerTL, info.up && info.left && !info.upLeft, set.InnerTL, {l, t},
                     Side::Right, Side::Bottom);
    data.RT = corner(!info.up && !info.right, set.CornerTR, info.up && info.right && !info.upRight, set.InnerTR, {r, t},
                     Side::Left, Side::Bottom);
    data.LB = corner(!info.down && !info.left, set.CornerBL, info.down && info.left && !info.downLeft, set.InnerBL,
                     {l, b}, Side::Right, Side::Top);
    data.RB = corner(!info.down && !info.right, set.CornerBR, info.down && info.right && !info.downRight, set.InnerBR,
                     {r, b}, Side::Left, Side::Top);
    corners.push_back(data);
}

std::vector<EdgeData> GearTilesBuilder::BuildEdges(const std::vector<CornerData>& corners)
{
    struct Entry
    {
        Engine::SpriteRenderer* Sp;
        bool Top;
        bool LeftSide;
    };
    std::vector<Entry> entries;
    for (const auto& data : corners)
    {
        if (data.LT != nullptr)
        {
            entries.push_back({data.LT, true, true});
        }
        if (data.RT != nullptr)
        {
            entries.push_back({data.RT, true, false});
        }
        if (data.LB != nullptr)
        {
            entries.push_back({data.LB, false, true});
        }
        if (data.RB != nullptr)
        {
            entries.push_back({data.RB, false, false});
        }
    }
    // Rows and columns in the order their first sprite was met.
    std::vector<std::pair<long long, std::vector<Entry>>> rows;
    std::vector<std::pair<long long, std::vector<Entry>>> columns;
    // The linear search keeps the groups in the order they were met, which also fixes the order in
    // which edges are created and later paired.
    auto add = [](std::vector<std::pair<long long, std::vector<Entry>>>& groups, long long key, const Entry& entry)
    {
        auto found = std::find_if(groups.begin(), groups.end(), [key](const auto& g) { return g.first == key; });
        if (found == groups.end())
        {
            groups.push_back({key, {entry}});
        }
        else
        {
            found->second.push_back(entry);
        }
    };
    for (const auto& entry : entries)
    {
        const auto position = entry.Sp->GetTransform().LocalPosition();
        // Each corner joins one row and one column, because the outline turns there and needs an
        // edge in both directions.
        add(rows, CoordKey(position.y), entry);
        add(columns, CoordKey(position.x), entry);
    }

    std::vector<EdgeData> edges;
    const auto& set = *_tileSet;
    auto connect = [&](std::vector<Entry>& group, bool vertical)
    {
        if (group.size() < 2)
        {
            return;
        }
        // The pairing below needs corners in order along the line. Where two cells touch only
        // diagonally, two tiles share a position, and the stable sort keeps them as they were met.
        std::stable_sort(group.begin(), group.end(),
                         [vertical](const Entry& a, const Entry& b)
                         {
                             const auto pa = a.Sp->GetTransform().LocalPosition();
                             const auto pb = b.Sp->GetTransform().LocalPosition();
                             return vertical ? pa.y < pb.y : pa.x < pb.x;
                         });
        Engine::SpritePtr sprite;
        Side look;
        if (vertical)
        {
            sprite = group.front().LeftSide ? set.EdgeLeft : set.EdgeRight;
            look = group.front().LeftSide ? Side::Right : Side::Left;
        }
        else
        {
            sprite = group.front().Top ? set.EdgeTop : set.EdgeBottom;
            look = group.front().Top ? Side::Bottom : Side::Top;
        }
        // Corners are taken two by two, so gaps in the shape stay open. Cells of size 1 centred at
        // x 0 and 2 have top corners at -0.5, 0.5, 1.5 and 2.5, which gives edges from -0.5 to 0.5
        // and from 1.5 to 2.5. An unpaired last corner gets no edge.
        for (size_t i = 0; i + 1 < group.size(); i += 2)
        {
            auto* first = group[i].Sp;
            auto* second = group[i + 1].Sp;
            // The first corner is only the starting place and the source of z; Connect then fits
            // the edge between the two.
            auto* edge = PlaceTile(sprite, Plane(first->GetTransform().LocalPosition()),
                                   first->GetTransform().LocalPosition().z, _orderEdges);
            SpriteConnector::Connect(*first, *edge, *second, vertical, _tileEdges);
            _edges.push_back(edge);
            edges.emplace_back(edge, look);
        }
    };
    for (auto& [key, group] : rows)
    {
        connect(group, false);
    }
    for (auto& [key, group] : columns)
    {
        connect(group, true);
    }
    return edges;
}

// The two directions are paired separately, since vertical edges face each other along x and
// horizontal ones along y.
void GearTilesBuilder::BuildCenters(const std::vector<EdgeData>& edges)
{
    std::vector<EdgeData> vertical;
    std::vector<EdgeData> horizontal;
    for (const auto& edge : edges)
    {
        (edge.ConnectVertical ? vertical : horizontal).push_back(edge);
    }
    ConnectEdges(std::move(vertical), true);
    ConnectEdges(std::move(horizontal), false);
}

void GearTilesBuilder::ConnectEdges(std::vector<EdgeData> edges, bool vertical)
{
    edges.erase(std::remove_if(edges.begin(), edges.end(), [](const EdgeData& e) { return e.Sp == nullptr; }),
                edges.end());
    // Each pass removes exactly one edge, so the loop ends, and a single edge left over has
    // nothing to face.
    while (edges.size() >= 2)
    {
        const EdgeData a = edges.front();
        const auto pa = a.Sp->GetTransform().LocalPosition();
        // An edge with the shape on its right can only be closed by one with the shape on its
        // left, and likewise for top and bottom.
        const Side wanted = Opposite(a.LookDirection);
        int best = -1;
        float bestDistance = 0.0f;
        for (size_t i = 1; i < edges.size(); ++i)
        {
            if (edges[i].LookDirection != wanted)
            {
                continue;
            }
            const auto pb = edges[i].Sp->GetTransform().LocalPosition();
            const float distance = vertical ? std::fabs(pb.x - pa.x) : std::fabs(pb.y - pa.y);
            // The nearest facing edge wins, and on equal distance the earlier one in the list
            // stays.
            if (best < 0 || distance < bestDistance)
            {
                best = static_cast<int>(i);
                bestDistance = distance;
            }
        }
        if (best < 0)
        {
            // Nothing faces this edge; left at the front, it would be picked again without end.
            edges.erase(edges.begin());
            continue;
        }
        const EdgeData b = edges[static_cast<size_t>(best)];
        // Vertical edges are measured along y, horizontal ones along x.
        const bool aSmaller = Length(*b.Sp, vertical) >= Length(*a.Sp, vertical);
        // The centre starts from the shorter edge, and on equal lengths the front edge counts as
        // the shorter.
        const EdgeData& smaller = aSmaller ? a : b;
        const EdgeData& other = aSmaller ? b : a;
        auto* center = PlaceTile(_tileSet->Center, Plane(smaller.Sp->GetTransform().LocalPosition()),
                                 smaller.Sp->GetTransform().LocalPosition().z, _orderCenter);
        // The axis is flipped because the gap between two vertical edges runs horizontally, and
        // the other way round.
        SpriteConnector::Connect(*smaller.Sp, *center, *other.Sp, !vertical, _tileEdges);
        _centers.push_back(center);
        // Only the shorter edge is used up, as the longer one may face further edges. With lengths
        // 1 and 3, the 1 goes and the 3 stays for the next pass; a plain rectangle stops after one
        // centre per direction.
        if (aSmaller)
        {
            edges.erase(edges.begin());
        }
        else
        {
            edges.erase(edges.begin() + best);
        }
    }
}
} // namespace Core::GameGrid
