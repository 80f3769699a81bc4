#pragma once
#include <string>

#include "GameHarness.h"
#include "platform/ui/TextureImage.h"
#include "stations/CupLidSelectController.h"
#include "stations/PaintCupController.h"

// The cup and lid station as a player finds it, with the steps a player takes there.
struct CupLidStation {
    static constexpr const char* top = "Canvas/SafeArea/TopBar/";
    static constexpr const char* bottom = "Canvas/SafeArea/BottomBar/";
    static constexpr const char* popup = "Canvas/PaintCupPopup/Panel/";

    explicit CupLidStation(GameHarness& g) : game(g) {
        game.Load("CupLidSelect");
        game.Step();
    }
    kivo::CupLidSelectController& Ctrl() {
        return *game.Find("CupLidSelect")->GetComponent<kivo::CupLidSelectController>();
    }
    kivo::KivoRoot& Drink() { return *kivo::SceneController::currentSceneCtrl()->kivoRoot(); }
    kivo::PaintCupController* Popup() {
        engine::Element* e = game.Find("Canvas/PaintCupPopup");
        return e ? e->GetComponent<kivo::PaintCupController>() : nullptr;
    }
    engine::Texture& CupPaint() { return *Drink().paintCupImage->GetTexture(); }

    void Choose(const char* toggle, const char* list, const std::string& item) {
        game.Tap(std::string(top) + toggle);
        game.StepSeconds(0.6f);
        game.Tap(std::string(top) + list + "/Viewport/Content/" + item);
        game.StepSeconds(0.6f);
    }
    void PickCupAndLid() {
        Choose("CupToggle", "CupList", "CherryCup");
        Choose("LidToggle", "LidList", "CherryLid");
    }
    void OpenPopup() {
        game.Tap(std::string(top) + "PaintButton");
        game.StepSeconds(0.5f);
    }
    void ClosePopup() {
        game.Tap(std::string(popup) + "CloseButton");
        game.StepSeconds(0.5f);
    }
    // Opens the popup, picks a tool (and a shape of its row), and closes it again.
    void UseTool(const char* tool, const char* shape = nullptr) {
        OpenPopup();
        game.Tap(std::string(popup) + tool);
        if (shape) game.Tap(std::string(popup) + shape);
        ClosePopup();
    }
    // A screen point over the cup, in the cup's local units from its centre.
    engine::Vec2 OnCup(engine::Vec2 local) { return Drink().cupImage->Owner().TransformPoint(local); }

    GameHarness& game;
};
