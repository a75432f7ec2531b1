/*
 * Builds the problem report form and hands its fields, status lines and send button to a Reporte
 * on the modal's root. From then on Reporte decides what is visible: a tap on send goes to Enviar,
 * which shows the offline, empty, sending or failure line, or the confirmation that covers the
 * card. Endpoint, field names and policy address come from the configuration. Some object names
 * are part of the contract, because Reporte looks up the failure texts by them.
 */
#include "services/ReportPanel.h"

#include "audio/SoundObjects.h"
#include "audio/Sounds.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Widgets.h"
#include "game-state/Config.h"
#include "game-ui/BackKey.h"
#include "game-ui/MenuWidgets.h"
#include "game-ui/SoundClick.h"
#include "game-ui/TraductorMult.h"
#include "game-ui/animatorPanel.h"
#include "services/Reporte.h"
#include "services/openUrl.h"

using namespace engine;

namespace {

constexpr Vec2 kCardSize{660, 1170};
constexpr int kContactLength = 120;
constexpr int kDescriptionLength = 2000;

// The caption is 40 units high. Each field starts 4 units below its caption: the contact's runs
// from 292 to 332 and its field begins at 336.
Label& FieldCaption(Object& card, std::string name, const std::string& key, float fromTop) {
  const Theme& t = Theme::Current();
  Label& l = MakeCaption(card, std::move(name), RectLayout::TopBand(44, fromTop, fromTop + 40), key, t.textSmall + 2,
                         t.textMuted, true, HAlign::Left);
  l.style.wrap = false;
  return l;
}

// One line of what the form is doing, with an icon, in the band above the controls.
Object& StatusLine(Object& card, std::string name, const std::string& icon, Color tint) {
  // Every status line takes the same band, from 240 to 350 above the card's bottom, just over the
  // buttons that end at 220. Each starts hidden and is switched on by Reporte.
  Object& line = card.AddChild(std::move(name), RectLayout::BottomBand(36, 240, 350));
  MakeImage(line, "Icono", RectLayout::At({0, 0.5f}, {44, 44}, {28, 0}), icon).color = tint;
  line.SetActive(false);
  return line;
}

// The text begins 64 units in: the icon, 44 wide and centred at 28, ends at 50.
void StatusText(Object& line, std::string name, const std::string& key) {
  const Theme& t = Theme::Current();
  Label& l = MakeCaption(line, std::move(name), RectLayout::Inset(64, 0, 0, 0), key, t.textSmall + 2, t.text, false,
                         HAlign::Left);
  l.style.minSize = 18;
}

// The confirmation is a full cover inside the card rather than a second modal. It takes the taps
// that land on it, so the form underneath cannot be used until the player presses ok.
void BuildConfirmation(Object& card, Reporte& report, animatorPanel& closer, SoundClick& click) {
  const Theme& t = Theme::Current();
  Panel& cover = MakePanel(card, "Reporte Enviado", RectLayout::Fill(), t.surface, t.radiusLarge);
  cover.raycastTarget = true;
  Object& c = cover.GetObject();
  Image& check = MakeImage(c, "Icono", RectLayout::At({0.5f, 0.5f}, {150, 150}, {0, 240}), "icons/check.svg");
  check.color = t.successText;
  MakeCaption(c, "Titulo", RectLayout::At({0.5f, 0.5f}, {560, 70}, {0, 110}), "report.sent.title", t.textTitle, t.text,
              true);
  MakeCaption(c, "Texto", RectLayout::At({0.5f, 0.5f}, {540, 120}, {0, -10}), "report.sent.text", t.textBody,
              t.textMuted);
  Button& ok = MakeTextButton(c, "Listo Reporte", RectLayout::At({0.5f, 0.5f}, {320, 100}, {0, -180}), "report.ok",
                              ButtonStyle::Primary);
  // The report has arrived: the form starts empty for the next one.
  OnTap(ok, &click, [&report, &closer, &c] {
    // The fields are emptied here and not when sending, so a report that fails leaves the typed
    // texts in place.
    if (report.correo) report.correo->SetText("");
    if (report.descirpcion) report.descirpcion->SetText("");
    c.SetActive(false);
    closer.BackAnimation();
  });
  // Hidden until Reporte's Post gets a good answer and shows it through enviadoPanel.
  c.SetActive(false);
  report.enviadoPanel = &c;
}

}  // namespace

Object& BuildReportPanel(Object& parent) {
  const Theme& t = Theme::Current();
  Platform& platform = parent.GetScene().GetEngine().GetPlatform();
  // Without file access the form is still built, with the configuration's default values.
  Config config = platform.files ? Config::Load(*platform.files) : Config{};
  SoundClick& click = AddSoundClick(parent, "Reporte Click", sound::Click);
  Modal modal = MakeModal(parent, kReportPanel, kCardSize);
  CloseOnBack(modal);
  Object& card = modal.card;
  // On the modal's root, so that opening the panel enables it and its OnEnable checks the
  // connection afresh each time.
  auto& report = modal.root.Add<Reporte>();
  report.Base_Url = config.reportEndpoint;
  report.contactField = config.reportContactField;
  report.descriptionField = config.reportDescriptionField;

  ModalIcon(card, "icons/mail.svg", 80, 84).color = t.accent;
  ModalTitle(card, "report.title", 162, 580);
  ModalBody(card, "report.text", 200, 76, 580);

  FieldCaption(card, "Etiqueta Correo", "report.contact", 292);
  // The hints are plain strings translated once, while building; the captions are given their key
  // instead.
  report.correo = &MakeInput(card, "correo", RectLayout::TopBand(36, 336, 424), Translated(report, "report.contactHint"),
                             kContactLength);
  report.correo->padding = 24;
  FieldCaption(card, "Etiqueta Descripcion", "report.description", 446);
  report.descirpcion = &MakeInput(card, "descirpcion", RectLayout::TopBand(36, 490, 800),
                                  Translated(report, "report.descriptionHint"), kDescriptionLength);
  report.descirpcion->multiLine = true;
  report.descirpcion->padding = 24;

  Object& offline = StatusLine(card, "PanelInternet", "icons/info.svg", t.gold);
  StatusText(offline, "Texto", "report.offline");
  report.PanelInternet = &offline;
  Object& sending = StatusLine(card, "Enviando", "icons/clock.svg", t.accent);
  StatusText(sending, "Texto", "report.sending");
  report.sendingPanel = &sending;
  Object& empty = StatusLine(card, "Falta Descripcion", "icons/info.svg", t.gold);
  StatusText(empty, "Texto", "report.needText");
  report.emptyPanel = &empty;
  Object& failed = StatusLine(card, "Fallo Reporte", "icons/cross.svg", t.danger);
  // The five reasons lie on top of each other and each object is named by its own key. Post shows
  // the one whose name equals FailureKey's result, so a key changed here must be changed there
  // too, and must keep the "report." prefix.
  for (const char* key : {"report.fail.unreachable", "report.fail.timeout", "report.fail.tls", "report.fail.refused",
                          "report.fail.other"})
    StatusText(failed, key, key);
  // Post finds this label by the name "Codigo" and fills it only when the endpoint answered, for
  // example with "HTTP 404".
  Label& code = MakeLabel(failed, "Codigo", RectLayout::At({1, 0}, {160, 30}, {-80, -6}), "", t.textSmall - 4, t.textMuted,
                          false, HAlign::Right);
  code.style.wrap = false;
  report.failurePanel = &failed;

  // The two buttons share the card's width by anchors. On a card of 660, send runs from 36 to 318
  // and close from 342 to 624: both are 282 wide with 24 between them.
  Button& send = MakeTextButton(card, "Enviar Reporte", {{0, 0}, {0.5f, 0}, {36, 120}, {-12, 220}, {0.5f, 0.5f}},
                                "report.send", ButtonStyle::Primary);
  OnTap(send, &click, [&report] { report.Enviar(); });
  // Kept so that Post can disable the button while a report is on its way.
  report.sendButton = &send;
  Button& close = MakeTextButton(card, "Cerrar Reporte", {{0.5f, 0}, {1, 0}, {12, 120}, {-36, 220}, {0.5f, 0.5f}},
                                 "report.close", ButtonStyle::Secondary);
  animatorPanel& closer = modal.closer;
  OnTap(close, &click, [&closer] { closer.BackAnimation(); });

  auto& policy = card.AddChild("Politica Reporte").Add<openUrl>();
  policy.url = config.policyPage;
  Button& link = MakeTextButton(card, "Enlace Politica", RectLayout::At({0.5f, 0}, {340, 56}, {0, 62}), "report.policy",
                                ButtonStyle::Ghost);
  if (Label* text = ButtonText(link.GetObject())) text->style.size = 22;
  OnTap(link, &click, [&policy] { policy.OpenUrl(); });

  // Built last, because later children are drawn over earlier ones and this one has to cover the
  // whole form.
  BuildConfirmation(card, report, closer, click);
  return modal.root;
}
