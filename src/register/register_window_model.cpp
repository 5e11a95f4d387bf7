/*
 * Builds the register window's parts from the given ports and wires them together. Settings come
 * first, then the summary, then the entry area, whose hooks reach back into the summary, the form
 * and the duplicate handler, then type-ahead, the announcement panel and the commands. Later parts
 * keep references to earlier ones. Captions are stored, and announced only when they differ, and
 * Form_Load resets the entry state and fields from the register and files.
 */
#include "register/register_window_model.h"

#include <utility>

#include "common/paths.h"
#include "register/register_files.h"
#include "register/register_form.h"
#include "register/teacher_register.h"

namespace kelvane::reg {

RegisterWindowModel::RegisterWindowModel(const RegisterWindowPorts& ports, MainWindowHooks& hooks)
    : m_ports(ports) {
  m_settings = std::make_unique<RegisterSettings>(ports.settings);
  m_summary = std::make_unique<WorkloadSummary>(ports.teacherRegister, ports.form, ports.scheduler,
                                                ports.shape);
  EntryHooks entryHooks;
  entryHooks.showDuplicate = [this](const DuplicateEntry& entry) {
    // The handler is looked up when a duplicate is found, so one set after construction is used;
    // with none set, nothing shows.
    if (m_showDuplicate) m_showDuplicate(entry);
  };
  entryHooks.untickSummary = [this] { m_summary->untick(); };
  entryHooks.setPleaseWait = [this](bool shown) { m_ports.form.setPleaseWaitVisible(shown); };
  m_entry = std::make_unique<RegisterEntry>(ports.teacherRegister, ports.form, ports.scheduler,
                                            ports.messageBoxes, ports.paths, ports.shape,
                                            std::move(entryHooks));
  // The summary is handed the entry only once the entry exists, since the entry's hooks already
  // point back to the summary.
  m_summary->setEntry(m_entry.get());
  m_typeAhead =
      std::make_unique<TypeAhead>(*m_entry, ports.teacherRegister, ports.form, ports.scheduler);
  m_announcement =
      std::make_unique<AnnouncementPanel>(*m_settings, ports.scheduler, ports.connectivity,
                                          ports.paths.programFolder() / "Data" / "index.htm");
  m_commands = std::make_unique<RegisterCommands>(
      ports.teacherRegister, ports.form, *m_entry, *m_summary, *m_settings, ports.sorter,
      ports.grid, ports.scheduler, ports.messageBoxes, ports.paths, ports.shape, hooks);
}

RegisterWindowModel::~RegisterWindowModel() = default;

void RegisterWindowModel::setCaptions(const RegisterWindowCaptions& captions) {
  if (captions == m_captions) return;
  m_captions = captions;
  m_captionsChanged.notify();
}

void RegisterWindowModel::Form_Load() {
  m_entry->emptyFields();
  m_settings->load();
  m_ports.form.cancelEdit();
  m_ports.form.setNextSerial(m_ports.teacherRegister.rowCount());
  m_ports.form.ResetClassBoxes();
  m_ports.teacherRegister.RecountEnteredTotal();
  m_ports.form.setSubjectList(loadSubjectList(m_ports.paths));
}

}  // namespace kelvane::reg
