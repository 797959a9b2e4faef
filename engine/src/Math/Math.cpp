/*
 * Holds the larger operations of the vector, quaternion, color and bounds types. Angles are in
 * degrees at the interface and in radians inside. Normalizing input that is too short gives a zero
 * vector or the identity instead of a division by almost zero, and LookRotation builds on that.
 * The Lerp and Slerp functions clamp t to 0..1, while the LerpUnclamped ones extrapolate.
 */
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/Math/Bounds.h"
#include "engine/Math/Color.h"
#include "engine/Math/Mathf.h"
#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector2Int.h"
#include "engine/Math/Vector3.h"

namespace Engine
{
Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}

Vector2 Vector2::Normalized() const
{
    float m = Magnitude();
    // Vectors of length 1e-5 or less give exactly zero, which callers can test for as having no
    // direction.
    return m > 1e-5f ? *this / m : Zero();
}

float Vector2::Distance(Vector2 a, Vector2 b)
{
    return (a - b).Magnitude();
}

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t)
{
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector2 Vector2::LerpUnclamped(Vector2 a, Vector2 b, float t)
{
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta)
{
    Vector2 d = target - current;
    float sq = d.SqrMagnitude();
    // Comparing squares avoids a root and lands exactly on the target without overshoot. The zero
    // test prevents dividing by zero below. The sign test is needed because squaring would hide a
    // negative delta, which moves away: from (0, 0) to (3, 4), a delta of 5 returns the target, 2
    // gives (1.2, 1.6) and -5 gives (-3, -4).
    if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta))
    {
        return target;
    }
    return current + d / std::sqrt(sq) * maxDistanceDelta;
}

std::string Vector2::ToString() const
{
    return fmt::format("({:.2f}, {:.2f})", x, y);
}

Vector3::Vector3(const Vector2& v) : x(v.x), y(v.y), z(0.0f) {}

Vector3 Vector3::Normalized() const
{
    float m = Magnitude();
    return m > 1e-5f ? *this / m : Zero();
}

float Vector3::Distance(const Vector3& a, const Vector3& b)
{
    return (a - b).Magnitude();
}

Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t)
{
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::LerpUnclamped(const Vector3& a, const Vector3& b, float t)
{
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta)
{
    Vector3 d = target - current;
    float sq = d.SqrMagnitude();
    if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta))
    {
        return target;
    }
    return current + d / std::sqrt(sq) * maxDistanceDelta;
}

std::string Vector3::ToString() const
{
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", x, y, z);
}

std::string Vector2Int::ToString() const
{
    return fmt::format("({}, {})", x, y);
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg)
{
    // Applied z first, then x, then y: q = qy * qx * qz.
    Quaternion qx = AngleAxis(xDeg, Vector3::Right());
    Quaternion qy = AngleAxis(yDeg, Vector3::Up());
    Quaternion qz = AngleAxis(zDeg, Vector3::Forward());
    return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis)
{
    Vector3 n = axis.Normalized();
    // A quaternion stores half the angle: 90 degrees about (0, 1, 0) gives (0, 0.7071, 0, 0.7071).
    float half = degrees * Mathf::kDeg2Rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up)
{
    Vector3 f = forward.Normalized();
    if (f.SqrMagnitude() == 0.0f)
    {
        return Identity();
    }
    // For up (0, 1, 0) and forward (0, 0, 1) this gives right (1, 0, 0); swapping the operands
    // would mirror the result.
    Vector3 r = Vector3::Cross(up, f).Normalized();
    if (r.SqrMagnitude() == 0.0f)
    {
        // forward parallel to up: pick any right axis.
        r = Vector3::Cross(std::fabs(f.y) < 0.99f ? Vector3::Up() : Vector3::Right(), f).Normalized();
    }
    // The given up is only a hint. This recomputed one is perpendicular to both axes, and already
    // of unit length because f and r are.
    Vector3 u = Vector3::Cross(f, r);
    // Columns r, u, f form the rotation matrix.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch divides by four times a component that is well away from zero, which keeps the
    // result accurate. Without rotation the trace is 3, so s is 4 and w is 1. For a half turn
    // about y the diagonal is -1, 1, -1, the trace is -1, and the m11 branch gives s = 4 and y =
    // 1, where dividing by w would fail.
    if (trace > 0.0f)
    {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    }
    else if (m00 > m11 && m00 > m22)
    {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    }
    else if (m11 > m22)
    {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    }
    else
    {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& bIn, float t)
{
    t = Mathf::Clamp01(t);
    Quaternion b = bIn;
    float cosTheta = Dot(a, b);
    // A quaternion and its negation are the same rotation; flipping one makes the blend take the
    // shorter way round.
    if (cosTheta < 0.0f)
    {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosTheta = -cosTheta;
    }
    // Close to parallel, sinTheta nears zero and the weights below lose precision, so a normalized
    // linear blend is used. It also keeps a dot product rounded above 1 away from acos.
    if (cosTheta > 0.9995f)
    {
        Quaternion r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
        return r.Normalized();
    }
    float theta = std::acos(cosTheta);
    float sinTheta = std::sin(theta);
    float wa = std::sin((1.0f - t) * theta) / sinTheta;
    float wb = std::sin(t * theta) / sinTheta;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b)
{
    // The absolute value treats q and -q as equal, and the cap keeps rounding from pushing acos
    // out of its domain. The threshold below reports differences under roughly 0.16 degrees as 0.
    float d = std::fmin(std::fabs(Dot(a, b)), 1.0f);
    return d > 0.999999f ? 0.0f : std::acos(d) * 2.0f * Mathf::kRad2Deg;
}

Vector3 Quaternion::EulerAngles() const
{
    // Inverse of the z, x, y order.
    float sinX = 2.0f * (w * x - y * z);
    // At a pitch of 90 degrees rounding can push sinX past 1, where asin would return NaN, so the
    // angle is pinned to 90 with the sign of sinX.
    float ex = std::fabs(sinX) >= 1.0f ? std::copysign(90.0f, sinX) : std::asin(sinX) * Mathf::kRad2Deg;
    float ey = std::atan2(2.0f * (w * y + x * z), 1.0f - 2.0f * (x * x + y * y)) * Mathf::kRad2Deg;
    float ez = std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (x * x + z * z)) * Mathf::kRad2Deg;
    // Negative angles are shifted up a full turn: -30 becomes 330.
    auto wrap = [](float deg) { return deg < 0.0f ? deg + 360.0f : deg; };
    return {wrap(ex), wrap(ey), wrap(ez)};
}

Quaternion Quaternion::Normalized() const
{
    float m = std::sqrt(Dot(*this, *this));
    if (m < 1e-12f)
    {
        return Identity();
    }
    return {x / m, y / m, z / m, w / m};
}

std::string Quaternion::ToString() const
{
    return fmt::format("({:.5f}, {:.5f}, {:.5f}, {:.5f})", x, y, z, w);
}

// The product a * b rotates by b first and then by a, so the order of the operands matters.
Quaternion operator*(const Quaternion& a, const Quaternion& b)
{
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Rotates without building a matrix and expects a unit quaternion. For 90 degrees about y and v =
// (0, 0, 1), t is (1.4142, 0, 0), t * w adds (1, 0, 0) and the last cross product adds (0, 0, -1),
// giving (1, 0, 0).
Vector3 operator*(const Quaternion& q, const Vector3& v)
{
    Vector3 u{q.x, q.y, q.z};
    Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * q.w + Vector3::Cross(u, t);
}

Color Color::FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a)
{
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

Color Color::Lerp(const Color& from, const Color& to, float t)
{
    t = Mathf::Clamp01(t);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

// Accepts six or eight hex digits in either case, with or without one leading #. On failure it
// returns false and leaves out unchanged.
bool Color::TryParseHtml(const std::string& textIn, Color& out)
{
    std::string text = textIn;
    if (!text.empty() && text[0] == '#')
    {
        text = text.substr(1);
    }
    if (text.size() != 6 && text.size() != 8)
    {
        return false;
    }
    // Alpha starts at 255, so six digits give an opaque color.
    unsigned values[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < text.size() / 2; ++i)
    {
        unsigned v = 0;
        for (size_t k = 0; k < 2; ++k)
        {
            char c = text[i * 2 + k];
            unsigned digit = 0;
            if (c >= '0' && c <= '9')
                digit = static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f')
                digit = static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                digit = static_cast<unsigned>(c - 'A' + 10);
            else
                return false;
            // The first digit is the high one: 7F becomes 7 * 16 + 15 = 127.
            v = v * 16 + digit;
        }
        values[i] = v;
    }
    out = FromBytes(static_cast<uint8_t>(values[0]), static_cast<uint8_t>(values[1]), static_cast<uint8_t>(values[2]),
                    static_cast<uint8_t>(values[3]));
    return true;
}

std::string Color::ToHexRgb() const
{
    // Clamping keeps each channel at two digits, and rounding instead of truncating brings back
    // bytes that came from FromBytes. Alpha is left out.
    auto byte = [](float c) { return static_cast<int>(std::nearbyint(Mathf::Clamp01(c) * 255.0f)); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b));
}

void Bounds::SetMinMax(const Vector3& min, const Vector3& max)
{
    // Stores half the size: 2 to 6 on an axis gives extent 2 and center 4. Pass min no larger than
    // max, or the extents turn negative.
    extents = (max - min) * 0.5f;
    center = min + extents;
}

// Grows from the current box, so whatever it already covers stays inside; to fit a set of points,
// start with SetMinMax(p, p) on the first one.
void Bounds::Encapsulate(const Vector3& point)
{
    Vector3 mn = Min();
    Vector3 mx = Max();
    SetMinMax({std::fmin(mn.x, point.x), std::fmin(mn.y, point.y), std::fmin(mn.z, point.z)},
              {std::fmax(mx.x, point.x), std::fmax(mx.y, point.y), std::fmax(mx.z, point.z)});
}

void Bounds::Encapsulate(const Bounds& other)
{
    // Two opposite corners are enough because the boxes are axis-aligned.
    Encapsulate(other.Min());
    Encapsulate(other.Max());
}

bool Bounds::Contains(const Vector3& p) const
{
    Vector3 mn = Min();
    Vector3 mx = Max();
    return p.x >= mn.x && p.x <= mx.x && p.y >= mn.y && p.y <= mx.y && p.z >= mn.z && p.z <= mx.z;
}

bool Bounds::Intersects(const Bounds& o) const
{
    // Boxes overlap unless a gap separates them on some axis; merely touching faces count as
    // overlap.
    Vector3 amin = Min(), amax = Max(), bmin = o.Min(), bmax = o.Max();
    return amin.x <= bmax.x && amax.x >= bmin.x && amin.y <= bmax.y && amax.y >= bmin.y && amin.z <= bmax.z &&
           amax.z >= bmin.z;
}

Vector3 Bounds::ClosestPoint(const Vector3& p) const
{
    Vector3 mn = Min(), mx = Max();
    // std::clamp requires min not to exceed max, so the extents must not be negative here.
    return {std::clamp(p.x, mn.x, mx.x), std::clamp(p.y, mn.y, mx.y), std::clamp(p.z, mn.z, mx.z)};
}

// Zero for points inside or on the surface.
float Bounds::SqrDistance(const Vector3& p) const
{
    return (ClosestPoint(p) - p).SqrMagnitude();
}
} // namespace Engine
