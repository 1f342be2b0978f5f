/*
 * Gives the interface tests a document built from markup and the means to send it input. Each
 * event is queued and followed by one engine step, so a test sees its effects as soon as the call
 * returns.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/assets/resources.h"
#include "engine/input/input.h"
#include "engine/ui/inspector.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui.h"
#include "support/sandbox.h"

namespace engine::ui {

/// One document on the bare engine, worked by real input events.
class ScreenFixture : public testing::Test, public Object {
protected:
    void Show(const std::string& body) {
        root = std::make_shared<Document>();
        Layout("<Layout>" + body + "</Layout>", "Test.xml").Build(*root);
        sandbox.Step();
    }
    void Send(InputEvent event) {
        Input::Instance->Queue(std::move(event));
        sandbox.Step();
    }
    void Pointer(InputEvent::Kind kind, Vec2 panelPoint) {
        Send({.kind = kind, .position = PanelToScreen(panelPoint)});
    }
    // The pointer goes down, moves twice and goes up, four steps in all; a tap is the same with
    // both ends alike.
    void Drag(Vec2 from, Vec2 to) {
        Pointer(InputEvent::Kind::PointerDown, from);
        for (float t : {0.5f, 1.0f}) Pointer(InputEvent::Kind::PointerMove, Lerp(from, to, t));
        Pointer(InputEvent::Kind::PointerUp, to);
    }
    Vec2 CenterOf(std::string_view path) {
        Element* element = FindShown(path);
        if (!element) throw UIError("not shown: " + std::string(path));
        return element->WorldRect().Center();
    }
    void Tap(std::string_view path) { Drag(CenterOf(path), CenterOf(path)); }

    support::Sandbox sandbox;
    // Declared after the sandbox, so it is released first.
    Ref<Document> root;
};

}  // namespace engine::ui
