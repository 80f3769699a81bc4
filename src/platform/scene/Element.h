#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Affine.h"
#include "platform/math/Rect.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"

namespace engine {

class Component;

// A node of the scene tree with a rectangle transform. Parents own their children and components.
//
// Local space of an element has its origin at the element's pivot; its rectangle runs from
// -pivot * size to (1 - pivot) * size. The local position is measured from the parent's pivot.
// Anchors tie the element's position and size to its parent's rectangle: the size on an axis is
// the parent's size times (anchorMax - anchorMin) plus the size delta, and the anchored position
// is the pivot's offset from the anchor reference point (the anchors lerped by the pivot).
class Element {
public:
    explicit Element(std::string name = "Element");
    ~Element();
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }

    // --- Tree ---
    Element* Parent() const { return parent; }
    size_t ChildCount() const { return children.size(); }
    Element* Child(size_t index) const { return children[index].get(); }
    const std::vector<std::unique_ptr<Element>>& Children() const { return children; }
    // Creates an empty child as last sibling. On a live tree the child is live at once.
    Element* CreateChild(std::string childName);
    // Takes ownership of a detached tree. On a live parent this runs the tree's creation and
    // enable steps before it returns (what instantiating a template does); when one of them
    // throws, the tree is destroyed and the error passes on.
    Element* AddChild(std::unique_ptr<Element> child, bool worldPositionStays = false);
    // Adds several detached trees at once: all are in place before any creation step runs.
    void AddChildren(std::vector<std::unique_ptr<Element>> trees);
    // Moves this element under newParent (nullptr: top level of the world).
    // An element of the live world cannot move into a tree outside it.
    void SetParent(Element* newParent, bool worldPositionStays = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(-1); }
    // "A/B/C" relative to this element; nullptr when any step is missing.
    Element* Find(std::string_view path) const;
    bool IsAncestorOf(const Element* other) const;
    // The ancestor directly under the world root (or this element when it stands there).
    Element* TopLevel();

    // --- Active state ---
    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);

    // --- Liveness ---
    // Live: part of the running world; lifecycle steps run. Templates under construction are not live.
    bool IsLive() const { return live; }
    // Marked for removal at the end of the frame, itself or through an ancestor.
    bool IsPendingDestroy() const;
    // Survives scene loads; only meaningful on a top-level element.
    bool KeepAlive() const { return keepAlive; }
    void SetKeepAlive(bool keep) { keepAlive = keep; }
    // Expires when the element is deleted; lets others hold a non-owning reference safely.
    std::weak_ptr<void> LifeToken() const { return lifeToken; }

    // --- Transform ---
    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 p);
    // Angles in degrees, each read back in [0, 360).
    Vec3 LocalEulerAngles() const { return euler; }
    void SetLocalEulerAngles(Vec3 angles);
    Vec3 LocalScale() const { return scale; }
    void SetLocalScale(Vec3 s);
    Vec2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vec2 p);
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 p);
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 d);
    // The rectangle's size, with anchors applied.
    Vec2 Size() const;
    // Sets the size delta so that Size() becomes the given size under the current anchors.
    void SetSize(Vec2 size);
    // Anchors at the parent's corners and no size delta: fills the parent.
    void Stretch();
    // The rectangle in local coordinates.
    Rect LocalRect() const;

    const Affine& LocalToWorld() const;
    const Affine& WorldToLocal() const;
    Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return WorldToLocal().Apply(world); }
    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 p);
    // Sum of the z angles up the tree, in [0, 360).
    float WorldRotationZ() const;

    // --- Components ---
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        AttachComponent(std::move(owned));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    // Depth first, this element first; inactive elements only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& child : children)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Element* e = this; e; e = e->parent)
            if (auto* t = e->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

private:
    friend class Engine;
    friend class Component;

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy) return;
        for (auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto& child : children) child->template CollectInChildren<T>(out, includeInactive);
    }
    void AttachComponent(std::unique_ptr<Component> component);
    static void Wake(const std::vector<Element*>& trees, bool removeOnFailure);
    void MarkDirty();
    Vec2 ParentSize() const;
    Vec2 AnchorReference() const;
    void RefreshActiveInHierarchy(bool parentActive, std::vector<Component*>& changed);
    void SetLiveRecursive(bool isLive);
    void CollectComponents(std::vector<Component*>& out, bool onlyActive) const;
    std::unique_ptr<Element> Detach();
    // Sets the local transform so that the world transform becomes `world` (no skew assumed).
    void SetLocalFromWorld(const Affine& world);

    std::string name;
    Element* parent = nullptr;
    std::vector<std::unique_ptr<Element>> children;
    std::vector<std::unique_ptr<Component>> components;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool live = false;
    bool pendingDestroy = false;
    bool keepAlive = false;
    std::shared_ptr<int> lifeToken = std::make_shared<int>(0);

    Vec2 anchoredPosition{0, 0};
    float positionZ = 0;
    Vec3 euler{0, 0, 0};
    Vec3 scale{1, 1, 1};
    Vec2 sizeDelta{0, 0};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};

    mutable bool worldDirty = true;
    mutable bool inverseDirty = true;
    mutable Affine world;
    mutable Affine worldInverse;
};

// A non-owning reference that notices when its element is gone.
template <class T = Element>
class Ref {
public:
    Ref() = default;
    Ref(T* target) : ptr(target) {
        if (target) token = ElementOf(target)->LifeToken();
    }
    T* Get() const { return ptr && !token.expired() ? ptr : nullptr; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    static const Element* ElementOf(const Element* e) { return e; }
    template <class C>
    static const Element* ElementOf(const C* c) { return &c->Owner(); }
    T* ptr = nullptr;
    std::weak_ptr<void> token;
};

}  // namespace engine
