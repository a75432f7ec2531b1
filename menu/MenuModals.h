#pragma once

#include <string>

namespace engine {
class Object;
}

class FuncioButt;
class Lanzamiento;
class SoundClick;

// The menu's modal panels, each hidden until its moment.

// "Panel Salir": leave the game or stay; the back key opens it.
engine::Object& BuildExitPanel(engine::Object& parent, FuncioButt& menu, SoundClick& click);
// "Panel Enlace": told when no browser takes a link; the address and a control that copies it.
engine::Object& BuildLinkPanel(engine::Object& parent, FuncioButt& menu, SoundClick& click);
// "Panel Idioma": the one-time choice between Spanish and English (Idimascrit).
void BuildLanguagePanel(engine::Object& parent, SoundClick& click);
// "PanelGameDowload": the invitation to the promoted game (PanelDescarga).
void BuildPromotionPanel(engine::Object& parent, engine::Object& selectorModo, const std::string& promotedGameUrl,
                         SoundClick& click);
// "Lanzamiento": the get-ready screen while a deck opens; its animator is the quick play's "SelectMod".
Lanzamiento& BuildLaunchScreen(engine::Object& parent, FuncioButt& menu);
