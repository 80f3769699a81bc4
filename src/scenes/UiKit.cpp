/*
 * Creates the building blocks of the game's layouts, all resting on a few inner steps: Node places
 * a child element, Load finds its texture, and MakeImage joins the two. Buttons, toggles,
 * backgrounds and slider touch areas start as a MakeImage picture and add their component to the
 * same element. Images ignore touches until a helper or caller turns them on, so decoration does
 * not take presses. The returned pointers refer to parts of the parent's tree; MakeCanvasRoot
 * alone hands over ownership.
 */
#include "scenes/UiKit.h"

#include <algorithm>

#include "drink/KivoRoot.h"

#include "platform/ui/AspectRatioFitter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "support/SafeAreaPanel.h"

namespace kivo::ui {

namespace {
// A picture that does not load shows the missing-texture picture, never a blank.
engine::TexturePtr Load(const std::string& path) {
    // An empty path means a plain coloured image, so it has to leave before the fallback below,
    // which would put the missing-texture picture there instead.
    if (path.empty()) return nullptr;
    engine::Resources& res = engine::Engine::Get().Res();
    if (engine::TexturePtr texture = res.LoadTexture(path)) return texture;
    return res.LoadTexture(KivoRoot::missingTexturePath);
}
}  // namespace

engine::Element* Node(engine::Element* parent, const std::string& name, engine::Vec2 position, engine::Vec2 size) {
    engine::Element* e = parent->CreateChild(name);
    e->SetLocalPosition({position.x, position.y, 0});
    e->SetSize(size);
    return e;
}

std::unique_ptr<engine::Element> MakeCanvasRoot(const std::string& name, int sortingOrder) {
    auto root = std::make_unique<engine::Element>(name);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetReferenceResolution(referenceSize);
    canvas->SetSortingOrder(sortingOrder);
    return root;
}

engine::Image* MakeImage(engine::Element* parent, const std::string& name, const std::string& texturePath,
                         engine::Vec2 position, engine::Vec2 size, engine::Color color) {
    engine::TexturePtr texture = Load(texturePath);
    // Only a size of exactly {0, 0} is replaced; {0, 100} stays as given. With no texture there is
    // nothing to measure, so a plain coloured image needs an explicit size. When the load fell
    // back, the missing-texture picture's own size is used.
    if (size == engine::Vec2{0, 0} && texture)
        size = {static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    engine::Element* e = Node(parent, name, position, size);
    auto* image = e->AddComponent<engine::Image>();
    image->SetTexture(texture);
    image->SetColor(color);
    image->SetReceivesTouches(false);
    return image;
}

engine::Button* MakeButton(engine::Element* parent, const std::string& name, const std::string& texturePath,
                           engine::Vec2 position, engine::Vec2 size, std::function<void()> onClick) {
    engine::Image* image = MakeImage(parent, name, texturePath, position, size);
    image->SetReceivesTouches(true);
    auto* button = image->Owner().AddComponent<engine::Button>();
    button->SetTargetGraphic(image);
    button->SetPressedScale(0.92f);
    // An empty function is not added as a listener, so a button may be built without an action and
    // given one later.
    if (onClick) button->AddListener(std::move(onClick));
    return button;
}

engine::Button* MakeSettlingButton(engine::Element* parent, const std::string& name, const std::string& texturePath,
                                   engine::Vec2 position, engine::Vec2 size, std::function<void()> onClick) {
    engine::Button* button = MakeButton(parent, name, texturePath, position, size, std::move(onClick));
    button->SetWaitsToSettle(true);
    return button;
}

engine::Toggle* MakeIconToggle(engine::Element* parent, const std::string& name, const std::string& onTexture,
                               const std::string& offTexture, engine::Vec2 position, engine::Vec2 size) {
    // The off picture is the toggle's own element and takes the presses. The on picture is its
    // child at offset {0, 0} with the same size, so it covers the off picture while shown, and its
    // touches stay off.
    engine::Image* off = MakeImage(parent, name, offTexture, position, size);
    off->SetReceivesTouches(true);
    engine::Image* on = MakeImage(&off->Owner(), "On", onTexture, {0, 0}, size);
    auto* toggle = off->Owner().AddComponent<engine::Toggle>();
    toggle->SetTargetGraphic(off);
    toggle->SetPressedScale(0.92f);
    toggle->SetCheckmark(&on->Owner());
    return toggle;
}

engine::Image* MakeBackground(engine::Element* canvas, const std::string& texturePath) {
    engine::Image* background = MakeImage(canvas, "Background", texturePath, {0, 0}, referenceSize);
    auto* fitter = background->Owner().AddComponent<engine::AspectRatioFitter>();
    // The ratio is 1536 / 2048 = 0.75. Enveloping enlarges the picture until both sides cover the
    // parent: on a canvas of 1536 x 3328 it becomes 2496 x 3328, and the extra width falls outside
    // the screen.
    fitter->SetAspectRatio(referenceSize.x / referenceSize.y);
    fitter->SetMode(engine::AspectRatioFitter::Mode::EnvelopeParent);
    return background;
}

engine::Image* RunOnSideways(engine::Image* image, const std::string& sidePath) {
    // The empty case is settled here because Load answers an empty path with null, which would
    // leave no side picture at all.
    image->SetSideTexture(sidePath.empty() ? image->GetTexture() : Load(sidePath));
    return image;
}

SafeBars MakeSafeBars(engine::Element* canvas, float topHeight, float bottomHeight) {
    SafeBars bars;
    bars.safeArea = canvas->CreateChild("SafeArea");
    bars.safeArea->Stretch();
    bars.safeArea->AddComponent<SafeAreaPanel>();
    bars.top = bars.safeArea->CreateChild("TopBar");
    // Both anchors lie on the top edge, so the bar follows the safe area's width: a size delta of
    // 0 in x means full width, and y is the height itself. The pivot at the top makes the bar hang
    // down from the edge. The bottom bar mirrors this and grows upwards.
    bars.top->SetAnchors({0, 1}, {1, 1});
    bars.top->SetPivot({0.5f, 1});
    bars.top->SetSizeDelta({0, topHeight});
    bars.bottom = bars.safeArea->CreateChild("BottomBar");
    bars.bottom->SetAnchors({0, 0}, {1, 0});
    bars.bottom->SetPivot({0.5f, 0});
    bars.bottom->SetSizeDelta({0, bottomHeight});
    return bars;
}

void MakeSliderTouchArea(engine::Element* slider, engine::Vec2 size) {
    engine::Image* area = MakeImage(slider, "TouchArea", "", {0, 0}, size, engine::Color::Clear());
    // Being invisible does not make the area take presses; this switch does, as MakeImage leaves
    // it off.
    area->SetReceivesTouches(true);
    area->Owner().SetAsFirstSibling();
}

engine::Text* MakeText(engine::Element* parent, const std::string& name, const std::string& text, float fontSize,
                       engine::Vec2 position, engine::Vec2 size, engine::Color color) {
    engine::Element* e = Node(parent, name, position, size);
    auto* label = e->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(static_cast<int>(fontSize));
    label->SetColor(color);
    label->SetAlignment(engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);
    // A text longer than its box, in another language or typed by a player, shrinks to fit it.
    label->SetBestFit(true, std::max(10, static_cast<int>(fontSize * 0.4f)));
    return label;
}

}  // namespace kivo::ui
