/*
 * Keeps a tree of named rectangle nodes in which each parent owns its children and components.
 * Changes to the tree follow one pattern: ownership moves first, then the active flags are
 * refreshed down the subtree, and lifecycle steps run last, so those steps see the finished tree.
 * A tree joining a live parent goes through Wake, while one already live only gets enable or
 * disable calls. Transforms are stored relative to the parent's rectangle; setters mark the
 * subtree's cached matrices dirty, and the next read rebuilds them from the root down.
 */
#include "platform/scene/Element.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"

namespace engine {

namespace {
// fmod keeps the sign of its input, so negative results are lifted by a full turn: -90 gives 270
// and 725 gives 5.
float NormalizeAngle(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a < 0) a += 360.0f;
    if (a >= 360.0f) a = 0;  // -1e-7 + 360 rounds up to 360
    return a;
}
}  // namespace

Element::Element(std::string name_) : name(std::move(name_)) {}

Element::~Element() {
    // Children first, then components, so a component's destructor still sees its element whole.
    children.clear();
    components.clear();
}

// The flags are copied straight from the parent and Wake is not needed, because a new element has
// no components to run steps on.
Element* Element::CreateChild(std::string childName) {
    auto child = std::make_unique<Element>(std::move(childName));
    Element* raw = child.get();
    child->parent = this;
    child->activeInHierarchy = activeInHierarchy;
    child->live = live;
    children.push_back(std::move(child));
    return raw;
}

// The child must not be null and must have no parent, since no old parent's list is updated here.
Element* Element::AddChild(std::unique_ptr<Element> child, bool worldPositionStays) {
    Element* raw = child.get();
    // Both values are read before the parent changes, because afterwards the same calls would
    // answer for the new place.
    const Affine worldBefore = raw->LocalToWorld();
    const Vec3 worldPos = raw->WorldPosition();
    raw->parent = this;
    children.push_back(std::move(child));
    raw->MarkDirty();
    if (worldPositionStays) {
        raw->SetLocalFromWorld(worldBefore);
        // SetLocalFromWorld leaves the local z alone, so this call restores the world z: under a
        // parent at z 5, an old world z of 2 becomes a local z of -3.
        raw->SetWorldPosition(worldPos);
    }
    // The list goes unused: Wake below enables the components of a tree that joins the live world.
    std::vector<Component*> changed;
    raw->RefreshActiveInHierarchy(activeInHierarchy, changed);
    if (live && !raw->live) Wake({raw}, true);
    return raw;
}

void Element::AddChildren(std::vector<std::unique_ptr<Element>> trees) {
    std::vector<Element*> added;
    for (auto& tree : trees) {
        if (!tree) continue;
        Element* raw = tree.get();
        raw->parent = this;
        children.push_back(std::move(tree));
        raw->MarkDirty();
        std::vector<Component*> changed;
        raw->RefreshActiveInHierarchy(activeInHierarchy, changed);
        added.push_back(raw);
    }
    // A scene whose creation fails part-way keeps what it made: a partial screen beats an empty one.
    if (live) Wake(added, false);
}

// Components of inactive elements are collected too, so they get Awake now and OnEnable only once
// they are shown. Order is parent before children, and each component gets Awake and OnEnable
// before the next one gets Awake.
void Element::Wake(const std::vector<Element*>& trees, bool removeOnFailure) {
    // Every tree is live before the first creation step runs, so a step may reach into any of them.
    std::vector<Component*> all;
    for (Element* tree : trees) {
        tree->SetLiveRecursive(true);
        tree->CollectComponents(all, false);
    }
    try {
        for (Component* c : all) {
            if (c->destroyed || c->pendingDestroy) continue;
            if (!c->awoken) {
                // Set before the call so that Awake may itself switch the component or element on;
                // OnEnable then runs inside Awake, and the call below finds it already done.
                c->awoken = true;
                c->Awake();
            }
            c->CallEnableIfNeeded();
        }
    } catch (...) {
        // An instantiation that fails leaves nothing half-made behind in the world.
        if (removeOnFailure && Engine::Exists())
            for (Element* tree : trees) Engine::Get().Destroy(tree);
        // Destroy only queued the live trees, so they still exist while the error travels to the
        // caller.
        throw;
    }
}

// Hands the owning pointer to the caller; dropping it deletes the subtree. Live and active flags
// and cached matrices stay as they were, so a caller that attaches the element elsewhere must
// refresh them.
std::unique_ptr<Element> Element::Detach() {
    if (!parent) return nullptr;
    auto& siblings = parent->children;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& p) { return p.get() == this; });
    std::unique_ptr<Element> self = std::move(*it);
    siblings.erase(it);
    parent = nullptr;
    return self;
}

void Element::SetParent(Element* newParent, bool worldPositionStays) {
    if (!newParent && Engine::Exists()) newParent = &Engine::Get().World();
    // Moving an element under itself or a descendant would make a ring that owns itself and is cut
    // off from the root.
    if (!newParent || newParent == parent || newParent == this || IsAncestorOf(newParent)) return;
    if (live && !newParent->live) return;
    const Affine worldBefore = LocalToWorld();
    const Vec3 worldPos = WorldPosition();
    std::unique_ptr<Element> self = Detach();
    // An element without a parent is owned outside the tree, so there is no pointer to move and
    // nothing changes.
    if (!self) return;
    parent = newParent;
    newParent->children.push_back(std::move(self));
    MarkDirty();
    if (worldPositionStays) {
        SetLocalFromWorld(worldBefore);
        SetWorldPosition(worldPos);
    }
    if (!live && newParent->live) {
        std::vector<Component*> changed;
        RefreshActiveInHierarchy(newParent->activeInHierarchy, changed);
        Wake({this}, true);
        return;
    }
    std::vector<Component*> changed;
    // All components in the list changed in the same direction, so the state before the refresh
    // decides for the whole list.
    const bool wasActive = activeInHierarchy;
    RefreshActiveInHierarchy(newParent->activeInHierarchy, changed);
    for (Component* c : changed) {
        if (wasActive)
            c->CallDisableIfNeeded();
        else
            c->CallEnableIfNeeded();
    }
}

void Element::SetLocalFromWorld(const Affine& target) {
    const Affine parentWorld = parent ? parent->LocalToWorld() : Affine{};
    // A parent scaled to nothing (a popup before it grows) says nothing about placement.
    if (parentWorld.Determinant() == 0) return;
    const Affine local = parentWorld.Inverse() * target;
    float sx = std::sqrt(local.a * local.a + local.b * local.b);
    // An x axis of zero length has no angle, and sx is a divisor below; the transform stays as it
    // was.
    if (sx == 0) return;
    float degrees = static_cast<float>(std::atan2(local.b, local.a) * 180.0 / 3.14159265358979323846);
    // A mirror is either a negative x scale or a negative y scale turned half round: keep the
    // reading the element had, so a later turn does not stand it on its head.
    if (scale.x < 0) {
        // With scale (-2, 3) and no turn, the matrix reads as length 2 at a half turn. This makes
        // it -2 at a full turn, which normalizes to 0, and the determinant -6 then gives sy = 3.
        sx = -sx;
        degrees += 180;
    }
    const float sy = local.Determinant() / sx;
    // Written without marking anything dirty; the two setters that follow do that.
    scale = {sx, sy, scale.z};
    SetLocalEulerAngles({euler.x, euler.y, degrees});
    SetLocalPosition({local.tx, local.ty, positionZ});
}

int Element::SiblingIndex() const {
    if (!parent) return 0;
    auto& s = parent->children;
    for (size_t i = 0; i < s.size(); ++i)
        if (s[i].get() == this) return static_cast<int>(i);
    return 0;
}

// An index out of range on either side means last. The index counts places after removal: in A, B,
// C, moving A to 1 gives B, A, C.
void Element::SetSiblingIndex(int index) {
    if (!parent) return;
    auto& s = parent->children;
    const int current = SiblingIndex();
    if (index < 0 || index >= static_cast<int>(s.size())) index = static_cast<int>(s.size()) - 1;
    if (index == current) return;
    std::unique_ptr<Element> self = std::move(s[current]);
    s.erase(s.begin() + current);
    s.insert(s.begin() + index, std::move(self));
}

// Empty parts are skipped, so "A//B/" equals "A/B" and an empty path returns this element. The
// first child with a matching name is taken, active or not, without trying later namesakes.
Element* Element::Find(std::string_view path) const {
    const Element* at = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (part.empty()) continue;
        const Element* next = nullptr;
        for (auto& c : at->children)
            if (c->name == part) {
                next = c.get();
                break;
            }
        if (!next) return nullptr;
        at = next;
    }
    return const_cast<Element*>(at);
}

bool Element::IsAncestorOf(const Element* other) const {
    for (const Element* e = other ? other->parent : nullptr; e; e = e->parent)
        if (e == this) return true;
    return false;
}

bool Element::IsPendingDestroy() const {
    for (const Element* e = this; e; e = e->parent)
        if (e->pendingDestroy) return true;
    return false;
}

// The climb stops below the root, so in a detached tree this is the child under that tree's root.
Element* Element::TopLevel() {
    Element* e = this;
    while (e->parent && e->parent->parent) e = e->parent;
    return e;
}

void Element::SetActive(bool active) {
    if (activeSelf == active) return;
    activeSelf = active;
    const bool parentActive = parent ? parent->activeInHierarchy : true;
    const bool wasActive = activeInHierarchy;
    std::vector<Component*> changed;
    RefreshActiveInHierarchy(parentActive, changed);
    if (wasActive == activeInHierarchy || !live) return;
    for (Component* c : changed) {
        // Read anew for each component: if a step switches the element back, the rest follow the
        // current state, and the checks in both calls make repeats harmless.
        if (activeInHierarchy)
            c->CallEnableIfNeeded();
        else
            c->CallDisableIfNeeded();
    }
}

void Element::RefreshActiveInHierarchy(bool parentActive, std::vector<Component*>& changed) {
    const bool now = parentActive && activeSelf;
    // Where the state stays the same, nothing below can change either: a child switched off itself
    // keeps its subtree out of the list when the parent is shown.
    if (now == activeInHierarchy) return;
    activeInHierarchy = now;
    for (auto& c : components) changed.push_back(c.get());
    for (auto& child : children) child->RefreshActiveInHierarchy(now, changed);
}

void Element::SetLiveRecursive(bool isLive) {
    live = isLive;
    for (auto& child : children) child->SetLiveRecursive(isLive);
}

void Element::CollectComponents(std::vector<Component*>& out, bool onlyActive) const {
    if (onlyActive && !activeInHierarchy) return;
    for (auto& c : components) out.push_back(c.get());
    for (auto& child : children) child->CollectComponents(out, onlyActive);
}

// Owner and list entry are set before Awake, so Awake can use both. The component's constructor
// runs earlier, when it has no owner yet.
void Element::AttachComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->owner = this;
    components.push_back(std::move(component));
    if (live) {
        raw->awoken = true;
        raw->Awake();
        raw->CallEnableIfNeeded();
    }
}

// --- Transform ---

void Element::MarkDirty() {
    worldDirty = true;
    inverseDirty = true;
    for (auto& child : children) child->MarkDirty();
}

Vec2 Element::ParentSize() const { return parent ? parent->Size() : Vec2{0, 0}; }

// For a parent of 200 by 100 with a centred pivot, x anchors 0 to 1, y anchors at 0.5 and own
// pivot x 0.25, the result is (-100 + 50, -50 + 50) = (-50, 0).
Vec2 Element::AnchorReference() const {
    if (!parent) return {0, 0};
    const Vec2 ps = parent->Size();
    const Vec2 parentMin = -(parent->pivot.Scaled(ps));
    const Vec2 ref{anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x,
                   anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y};
    return parentMin + ref.Scaled(ps);
}

Vec3 Element::LocalPosition() const {
    const Vec2 p = AnchorReference() + anchoredPosition;
    return {p.x, p.y, positionZ};
}

void Element::SetLocalPosition(Vec3 p) {
    // Only the offset from the anchor reference is stored, so a later change of anchors, pivot or
    // parent size can move the local position.
    anchoredPosition = p.XY() - AnchorReference();
    positionZ = p.z;
    MarkDirty();
}

void Element::SetLocalEulerAngles(Vec3 angles) {
    euler = {NormalizeAngle(angles.x), NormalizeAngle(angles.y), NormalizeAngle(angles.z)};
    MarkDirty();
}

void Element::SetLocalScale(Vec3 s) {
    scale = s;
    MarkDirty();
}

void Element::SetAnchoredPosition(Vec2 p) {
    anchoredPosition = p;
    MarkDirty();
}

void Element::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    MarkDirty();
}

void Element::SetPivot(Vec2 p) {
    pivot = p;
    MarkDirty();
}

void Element::SetSizeDelta(Vec2 d) {
    sizeDelta = d;
    MarkDirty();
}

// With a parent 200 wide, anchors 0 to 1 and a delta of -20, the width is 180.
Vec2 Element::Size() const { return sizeDelta + ParentSize().Scaled(anchorMax - anchorMin); }

void Element::SetSize(Vec2 size) { SetSizeDelta(size - ParentSize().Scaled(anchorMax - anchorMin)); }

void Element::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
    MarkDirty();
}

Rect Element::LocalRect() const {
    const Vec2 s = Size();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

// Returns a reference to the cache, which a later rebuild overwrites; copy it before changing the
// tree. Only the z angle and the x and y scale enter the matrix.
const Affine& Element::LocalToWorld() const {
    if (worldDirty) {
        const Vec3 p = LocalPosition();
        const Affine local = Affine::TRS(p.XY(), euler.z, scale.XY());
        world = parent ? parent->LocalToWorld() * local : local;
        worldDirty = false;
    }
    return world;
}

const Affine& Element::WorldToLocal() const {
    // The inverse has its own flag because LocalToWorld clears only worldDirty when it rebuilds.
    if (inverseDirty || worldDirty) {
        worldInverse = LocalToWorld().Inverse();
        inverseDirty = false;
    }
    return worldInverse;
}

Vec3 Element::WorldPosition() const {
    const Vec2 p = LocalToWorld().Apply({0, 0});
    float z = positionZ;
    // Depth is a plain sum up the tree, untouched by scale or rotation; SetWorldPosition subtracts
    // the same sum.
    for (const Element* e = parent; e; e = e->parent) z += e->positionZ;
    return {p.x, p.y, z};
}

void Element::SetWorldPosition(Vec3 p) {
    if (!parent) {
        SetLocalPosition(p);
        return;
    }
    const Vec2 local = parent->InverseTransformPoint(p.XY());
    float parentZ = 0;
    for (const Element* e = parent; e; e = e->parent) parentZ += e->positionZ;
    SetLocalPosition({local.x, local.y, p.z - parentZ});
}

// Adds angles without regard to mirrored scales: 300 under a parent at 100 gives 40.
float Element::WorldRotationZ() const {
    float z = 0;
    for (const Element* e = this; e; e = e->parent) z += e->euler.z;
    return NormalizeAngle(z);
}

}  // namespace engine
