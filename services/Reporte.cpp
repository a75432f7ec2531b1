/*
 * Checks and posts the problem report, and shows its progress on the panels it was given. Enviar
 * stops at a missing connection, a report under way or a blank description; otherwise it starts
 * Post, a routine that waits for the answer across frames. `sending_` links the two.
 */
#include "services/Reporte.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "game-ui/MenuWidgets.h"

namespace {

void Show(engine::Object* o, bool on) {
  if (o) o->SetActive(on);
}

}  // namespace

// A platform without a network object counts as offline.
bool Reporte::CheckedInternet() {
  engine::Network* network = GetPlatform().network;
  return network && network->Reach() != engine::Reachability::NotReachable;
}

void Reporte::CheckPanel() { Show(PanelInternet, !CheckedInternet()); }

void Reporte::Enviar() {
  if (!CheckedInternet()) {
    engine::Log::Info("Sin conexion: el reporte no se envia");
    Show(PanelInternet, true);
    Show(failurePanel, false);
    return;
  }
  if (sending_) return;
  Show(PanelInternet, false);
  std::string description = descirpcion ? descirpcion->text : "";
  // Spaces, tabs and line breaks alone count as blank: "  \n" is not sent. Other texts go out
  // untrimmed.
  bool blank = description.find_first_not_of(" \t\r\n") == std::string::npos;
  Show(emptyPanel, blank);
  if (blank) {
    Show(failurePanel, false);
    return;
  }
  txtcorreo = correo ? correo->text : "";
  txtdescri = description;
  StartRoutine(Post(txtcorreo, txtdescri));
}

// `sent` is tested first: once an answer came, a 404 for instance, the reason is a refusal
// whatever `problem` holds.
const char* Reporte::FailureKey(const engine::HttpResult& result) {
  if (result.sent) return "report.fail.refused";
  switch (result.problem) {
    case engine::HttpProblem::TimedOut: return "report.fail.timeout";
    case engine::HttpProblem::Tls: return "report.fail.tls";
    case engine::HttpProblem::Unreachable: return "report.fail.unreachable";
    default: return "report.fail.other";
  }
}

// The texts are taken by value, so the routine owns its copies while it waits.
engine::Routine Reporte::Post(std::string contact, std::string description) {
  sending_ = true;
  Show(sendingPanel, true);
  Show(enviadoPanel, false);
  Show(failurePanel, false);
  SetUsable(sendButton, false);

  // This failure stands if the platform has no form poster, and leads to "report.fail.other".
  engine::HttpResult result{false, 0, "there is nothing to post with", engine::HttpProblem::Other};
  engine::FormFields fields;
  fields.emplace_back(contactField, contact);
  fields.emplace_back(descriptionField, description);
  if (engine::HttpForm* http = GetPlatform().http) result = co_await http->Post(Base_Url, fields);

  // Reset before the outcome is looked at, so success and failure both allow another report.
  sending_ = false;
  Show(sendingPanel, false);
  SetUsable(sendButton, true);
  if (result.Ok()) {
    engine::Log::Info("Reporte enviado");
    Show(enviadoPanel, true);
    co_return;
  }
  engine::Log::Warn("El reporte no se pudo enviar: " +
                    (result.sent ? "respuesta " + std::to_string(result.status) : result.error));
  if (!failurePanel) co_return;
  std::string key = FailureKey(result);
  // Exactly the matching reason stays visible, and the status only with an answer. Children with
  // other names, such as the icon, are left alone.
  for (auto& reason : failurePanel->Children()) {
    if (reason->name == "Codigo") {
      if (auto* code = reason->Get<engine::Label>()) code->text = result.sent ? "HTTP " + std::to_string(result.status) : "";
      reason->SetActive(result.sent);
    } else if (reason->name.rfind("report.", 0) == 0) {
      reason->SetActive(reason->name == key);
    }
  }
  Show(failurePanel, true);
}
