#pragma once

#include <array>
#include <cstddef>

namespace tavo {

// The controls whose enabled or visible state the workbench decides. The views render
// these flags; the names are the controls' established names.
enum class Control : int {
    // menus
    menuDatei,
    menuSuchalgorithmus,
    menuFeldgroesse,
    menuAdditionsgruppe,
    menuAbbilden,
    menuMinimalprinzip,
    // game controls frame
    cmdZufall,
    VScroll1,
    Text4,
    lblVorgabe,  // "Zur Vorgabe einer Zahl das gewünschte Feld anklicken!"
    cmdClear,
    cmdClear2,
    cmdClear3,
    cmdTauscheBlock,
    cmdTauscheReihe,
    cmdGruppe,
    cmdGruppe1,
    cmdCLGR,
    // the row and column selectors beside the board
    Check1,
    // page "Algorithmen"
    cmdLoesen,
    cmdVorgabe,
    cmdRed,
    cmdAbbruch,
    cmdloes2,
    cmdloes2a,
    Option1_0,
    Option1_1,
    cmdTauschen,
    // page "Handwerkzeuge"
    cmdStruktur,
    CmdRasteraus,
    Command4,
    vScroll2,
    cmdZurueck,
    cmdVor,
    cmdTurboloeser,  // "lö"
    cmdKurzanalyse,  // "A"
    frmHilfe,        // unit selection, finders and colour palettes
    frmBeleuchtung,  // digit lights
    // toolbar buttons that change the board or its shape
    toolbarBoard,
    // the whole toolbar, which waits for "Start"
    Toolbar1,
    Count
};

struct ControlState {
    bool enabled = true;
    bool visible = true;
};

class Controls {
public:
    ControlState& operator[](Control c) { return states_[static_cast<std::size_t>(c)]; }
    // What the views show: a held control reads as disabled, whatever its own state.
    ControlState operator[](Control c) const {
        ControlState s = states_[static_cast<std::size_t>(c)];
        s.enabled = s.enabled && !held_;
        return s;
    }
    void enable(Control c, bool on) { (*this)[c].enabled = on; }
    void show(Control c, bool on) { (*this)[c].visible = on; }
    bool enabled(Control c) const { return (*this)[c].enabled; }
    bool visible(Control c) const { return (*this)[c].visible; }

    // Holds every control while a long run waits in the event loop; releasing it brings
    // back the states the commands of the run left behind.
    void hold(bool on) { held_ = on; }
    bool held() const { return held_; }

private:
    bool held_ = false;
    std::array<ControlState, static_cast<std::size_t>(Control::Count)> states_{};
};

}  // namespace tavo
