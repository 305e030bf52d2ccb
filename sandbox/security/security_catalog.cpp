#include "sandbox/security/security_catalog.h"

#include <QSet>

namespace nuvra::sandbox::security {

namespace {

// One permission, written as a positional row: the order of the fields is the order of the values
// in the table, so moving or inserting a field silently shifts the texts, which all have the same
// type. The pointers refer to string literals, which outlive every copy of the row.
struct ActionRow {
    // The permission's identity, and the text isCatalogPermission compares. Screens refer to
    // permissions by repeating this text and nothing ties the two together at compile time, so a
    // renamed code must be changed in the screen rows as well.
    const char* code;
    const char* nameAr;
    const char* nameEn;
    // Either BUSINESS or SECURITY_CRITICAL in the table. It is passed to the catalog JSON as it
    // stands, and no code here decides anything by it.
    const char* auditLevel;
    // Independent of the audit level: each administrative row in the table is SECURITY_CRITICAL,
    // but laboratory.request.update is SECURITY_CRITICAL without being administrative.
    bool administrative;
};

// A group of permissions under one heading. The grouping matters only to the JSON catalog;
// isCatalogPermission flattens it away.
struct CatalogResource {
    // A label for the group and not a prefix its permissions must share: the enterprise_admin
    // resource also holds organization.manage and people.view.
    const char* key;
    const char* nameAr;
    const char* nameEn;
    std::vector<ActionRow> actions;
};

// One screen as it is written in the table. catalogScreens turns it into a CatalogScreen and adds
// the code of the application it is nested in, so a row does not repeat its owner.
struct ScreenRow {
    // Must be unique across all applications, not just within its own, because findScreen searches
    // the flat list and stops at the first match. The prefix does not decide the owner:
    // platform.task_management is nested under enterprise_admin and is listed there.
    const char* code;
    const char* nameAr;
    const char* nameEn;
    // The second key of findScreen, so it must be unique too. Routes in the table start with a
    // slash and codes do not, which keeps the two kinds of key from colliding.
    const char* route;
    // The code of the permission tied to seeing the screen. The platform application's screens
    // leave it empty, and the empty text goes out as an empty JSON string and not as null. Use an
    // empty literal for this and not a null pointer, since the conversions below need a real
    // string.
    const char* visibility;
    // The screen's actions, each with the permission it requires. That permission may be the same
    // as the one for seeing the screen, as with the four actions of facility_nodes, and an empty
    // list is normal for a screen without actions.
    std::vector<ScreenAction> actions;
    // Last in the struct so that a row may leave it out and get true. To switch it off, a row must
    // also spell out its actions, even when empty, as spatial_structure does with {} followed by
    // false.
    bool uiRules = true;
};

// The top level of the table. Resources and screens are siblings here: a screen is linked to
// permissions only by their codes, not by its place under a resource.
struct ApplicationRow {
    const char* code;
    const char* nameAr;
    const char* nameEn;
    // Kept as text and passed on to the JSON only; the flat list of screens does not carry it.
    const char* version;
    // May be empty: platform has screens but no resources, so it adds no permission code to the
    // known ones.
    std::vector<CatalogResource> resources;
    std::vector<ScreenRow> screens;
};

// The single source for everything below. It is a static inside a function, so it is built when
// first asked for and does not depend on the order in which other files' globals are initialized.
// The order of the rows is kept in both the flat list and the JSON.
const std::vector<ApplicationRow>& applications() {
    // To add a permission, add an action row under a resource; a screen that merely names the code
    // does not make it known to isCatalogPermission. The Arabic names must reach the program as
    // UTF-8, because the conversions below take the bytes as such.
    static const std::vector<ApplicationRow> rows = {
        {"enterprise_admin",
         "إدارة المؤسسة",
         "Enterprise administration",
         "2.1.0",
         {{"enterprise_admin",
           "إدارة المؤسسة",
           "Enterprise administration",
           {{"enterprise_admin.access", "الدخول إلى إدارة المؤسسة", "Open enterprise administration", "BUSINESS", false},
            {"organization.manage", "إدارة بيانات المؤسسة", "Manage the organization record", "SECURITY_CRITICAL", true},
            {"facility.manage", "إدارة بيانات المنشأة", "Manage a facility's record", "SECURITY_CRITICAL", true},
            {"people.view", "عرض سجل الأشخاص", "View the people registry", "BUSINESS", false},
            {"invitations.view", "عرض الدعوات", "View invitations", "BUSINESS", false},
            {"memberships.view", "عرض العضويات", "View memberships", "BUSINESS", false}}},
          {"security",
           "الأمن والصلاحيات",
           "Security and access",
           {{"security.view", "عرض الأمن والصلاحيات", "View security", "BUSINESS", false},
            {"security.manage", "إدارة الأدوار والقواعد", "Manage roles and rules", "SECURITY_CRITICAL", true},
            {"security.assignments.manage", "إسناد الأدوار", "Assign roles", "SECURITY_CRITICAL", true}}}},
         {{"enterprise_admin", "إدارة المؤسسة", "Enterprise administration", "/enterprise/admin", "enterprise_admin.access", {}},
          {"enterprise_dashboard", "لوحة التحكم", "Dashboard", "/enterprise/dashboard", "enterprise_admin.access", {}},
          {"enterprise_profile",
           "ملف المؤسسة",
           "Organization profile",
           "/enterprise/profile",
           "organization.manage",
           {{"save", "organization.manage"}}},
          {"enterprise_settings", "الإعدادات الإقليمية", "Regional settings", "/enterprise/settings", "organization.manage", {}},
          {"organization_tree",
           "الهيكل التنظيمي",
           "Organization hierarchy",
           "/enterprise/organization/tree",
           "organization.manage",
           {}},
          {"organization_departments",
           "الأقسام",
           "Departments",
           "/enterprise/organization/departments",
           "organization.manage",
           {}},
          {"organization_units",
           "الوحدات التنظيمية",
           "Organizational units",
           "/enterprise/organization/units",
           "organization.manage",
           {}},
          {"organization_positions",
           "المناصب والأدوار",
           "Positions and roles",
           "/enterprise/organization/positions",
           "organization.manage",
           {}},
          {"organization_create", "إنشاء مؤسسة جديدة", "Create organization", "/organization/create", "organization.manage", {}},
          {"facilities_registry",
           "سجل المنشآت",
           "Facilities registry",
           "/enterprise/facilities",
           "organization.manage",
           {{"delete_facility", "organization.manage"}}},
          {"facility_nodes",
           "هيكل المنشآت",
           "Facility nodes",
           "/enterprise/facilities/nodes",
           "organization.manage",
           {{"create", "organization.manage"},
            {"update", "organization.manage"},
            {"move", "organization.manage"},
            {"delete", "organization.manage"}}},
          {"facility_work_groups",
           "مجموعات العمل",
           "Work groups",
           "/enterprise/facilities/work-groups",
           "organization.manage",
           {}},
          {"facility_create", "إنشاء منشأة", "Create facility", "/enterprise/facilities/create", "organization.manage", {}},
          {"facility_portal_studio",
           "استوديو البوابة",
           "Portal studio",
           "/enterprise/facilities/portal-studio",
           "organization.manage",
           {}},
          {"people_registry", "سجل الأشخاص", "People registry", "/enterprise/people", "organization.manage", {}},
          {"facility_memberships", "العضويات", "Memberships", "/enterprise/people/memberships", "organization.manage", {}},
          {"invitations_registry", "الدعوات", "Invitations", "/enterprise/security/invitations", "organization.manage", {}},
          {"security_roles",
           "الأدوار الأمنية",
           "Security roles",
           "/enterprise/security/roles",
           "security.view",
           {{"create", "security.manage"}, {"delete", "security.manage"}}},
          {"security_roles_matrix",
           "مصفوفة الصلاحيات",
           "Permissions matrix",
           "/enterprise/security/matrix",
           "security.view",
           {{"save", "security.manage"}}},
          {"ui_access_matrix",
           "مصفوفة الوصول للواجهات",
           "UI access matrix",
           "/enterprise/security/ui-matrix",
           "security.view",
           {{"save", "security.manage"}}},
          {"user_ui_overrides",
           "استثناءات المستخدمين",
           "User overrides",
           "/enterprise/security/overrides",
           "security.view",
           {{"create", "security.manage"}}},
          {"security_policies", "السياسات الأمنية", "Security policies", "/enterprise/security/policies", "security.view", {}},
          {"security_audit", "سجل التدقيق الأمني", "Security audit", "/enterprise/security/audit", "security.view", {}},
          {"application_registry",
           "سجل التطبيقات",
           "Applications registry",
           "/enterprise/applications",
           "organization.manage",
           {}},
          {"facility_applications",
           "تطبيقات المنشآت",
           "Facility applications",
           "/enterprise/facility-applications",
           "organization.manage",
           {}},
          {"platform.task_management", "إدارة المهام", "Task management", "/enterprise/tasks", "organization.manage", {}},
          {"platform.notifications_admin",
           "إدارة الإشعارات",
           "Notification management",
           "/enterprise/notifications",
           "organization.manage",
           {}},
          {"spatial_structure",
           "الهيكل المكاني",
           "Spatial structure",
           "/enterprise/infrastructure/spatial",
           "organization.manage",
           {},
           false},
          {"asset_registry",
           "سجل الأصول",
           "Asset registry",
           "/enterprise/infrastructure/assets",
           "organization.manage",
           {},
           false},
          {"metadata_studio",
           "استوديو البيانات الوصفية",
           "Metadata studio",
           "/enterprise/studios/metadata",
           "organization.manage",
           {}},
          {"theme_studio", "استوديو السمات", "Theme studio", "/enterprise/studios/theme", "organization.manage", {}},
          {"dashboard_builder",
           "منشئ اللوحات",
           "Dashboard builder",
           "/enterprise/studios/dashboard",
           "organization.manage",
           {},
           false},
          {"workflow_builder",
           "منشئ سير العمل",
           "Workflow builder",
           "/enterprise/studios/workflow",
           "organization.manage",
           {},
           false},
          {"app_composer", "منشئ التطبيقات", "Application composer", "/enterprise/studios/apps", "organization.manage", {}},
          {"doc_numbering_schemes",
           "مخططات الترقيم",
           "Numbering schemes",
           "/enterprise/documents/schemes",
           "organization.manage",
           {}},
          {"doc_numbering_bindings",
           "روابط الترقيم",
           "Numbering bindings",
           "/enterprise/documents/bindings",
           "organization.manage",
           {}},
          {"doc_official_ledger", "السجل الرسمي", "Official ledger", "/enterprise/documents/ledger", "organization.manage", {}}}},
        {"laboratory",
         "المختبر",
         "Laboratory",
         "1.4.0",
         {{"laboratory.dashboard",
           "لوحة المختبر",
           "Laboratory dashboard",
           {{"laboratory.dashboard.view", "عرض لوحة المختبر", "View the dashboard", "BUSINESS", false}}},
          {"laboratory.request",
           "طلبات المختبر",
           "Laboratory requests",
           {{"laboratory.request.view", "عرض الطلبات", "View requests", "BUSINESS", false},
            {"laboratory.request.create", "إنشاء طلب", "Create requests", "BUSINESS", false},
            {"laboratory.request.update", "تعديل الطلبات وقبولها", "Edit and accept requests", "SECURITY_CRITICAL", false},
            {"laboratory.request.cancel", "حذف الطلبات", "Delete requests", "SECURITY_CRITICAL", false}}},
          {"laboratory.sample",
           "العينات",
           "Samples",
           {{"laboratory.sample.view", "عرض العينات", "View samples", "BUSINESS", false},
            {"laboratory.sample.register", "تسجيل العينات", "Register samples", "BUSINESS", false},
            {"laboratory.sample.receive", "استلام العينات", "Receive samples", "BUSINESS", false},
            {"laboratory.sample.accept", "قبول العينات", "Accept samples", "BUSINESS", false},
            {"laboratory.sample.reject", "رفض العينات", "Reject samples", "BUSINESS", false},
            {"laboratory.sample.retain", "حفظ العينات", "Retain samples", "BUSINESS", false},
            {"laboratory.sample.consume", "استهلاك العينات", "Consume samples", "SECURITY_CRITICAL", false},
            {"laboratory.sample.dispose", "إتلاف العينات", "Dispose of samples", "SECURITY_CRITICAL", false},
            {"laboratory.sample.destructive_override", "تجاوز الاستهلاك المتلف", "Override destructive use", "SECURITY_CRITICAL",
             false}}},
          {"laboratory.collection_visit",
           "زيارات الجمع",
           "Collection visits",
           {{"laboratory.collection_visit.view", "عرض زيارات الجمع", "View collection visits", "BUSINESS", false},
            {"laboratory.collection_visit.schedule", "جدولة الزيارات", "Schedule visits", "BUSINESS", false},
            {"laboratory.collection_visit.transition", "تحديث مهام الجمع", "Move collection tasks", "BUSINESS", false}}},
          {"laboratory.test",
           "الفحوص",
           "Tests",
           {{"laboratory.test.view", "عرض الفحوص", "View tests", "BUSINESS", false},
            {"laboratory.test.execute", "تنفيذ الفحوص", "Run tests", "BUSINESS", false}}},
          {"laboratory.result",
           "النتائج",
           "Results",
           {{"laboratory.result.view", "عرض النتائج", "View results", "BUSINESS", false},
            {"laboratory.result.enter", "إدخال النتائج", "Enter results", "BUSINESS", false},
            {"laboratory.result.verify", "تدقيق النتائج", "Verify results", "SECURITY_CRITICAL", false},
            {"laboratory.result.approve", "اعتماد النتائج", "Approve results", "SECURITY_CRITICAL", false},
            {"laboratory.result.report", "إصدار التقارير", "Issue reports", "SECURITY_CRITICAL", false}}},
          {"laboratory.test_definition",
           "دليل الفحوص",
           "Test catalog",
           {{"laboratory.test_definition.view", "عرض دليل الفحوص", "View the test catalog", "BUSINESS", false},
            {"laboratory.test_definition.create", "إنشاء فحص", "Create test definitions", "BUSINESS", false},
            {"laboratory.test_definition.update", "تعديل فحص", "Edit test definitions", "BUSINESS", false},
            {"laboratory.test_definition.publish", "نشر الفحوص", "Publish test definitions", "SECURITY_CRITICAL", false},
            {"laboratory.test_definition.retire", "إيقاف الفحوص", "Retire test definitions", "SECURITY_CRITICAL", false}}},
          {"laboratory.report",
           "التقارير",
           "Reports",
           {{"laboratory.report.view", "عرض التقارير", "View reports", "BUSINESS", false},
            {"laboratory.report.template", "قوالب التقارير", "Manage report templates", "BUSINESS", false}}},
          {"assignments.task",
           "المهام",
           "Tasks",
           {{"assignments.task.create", "إنشاء المهام", "Create tasks", "BUSINESS", false},
            {"assignments.task.assign", "إسناد المهام", "Assign tasks", "BUSINESS", false}}},
          {"platform.semantic_query",
           "الاستعلامات الدلالية",
           "Semantic queries",
           {{"platform.semantic_query.publish", "نشر الاستعلامات", "Publish queries", "BUSINESS", false}}}},
         {{"LAB_COMMAND_CENTER", "مركز القيادة", "Command center", "/laboratory/command-center", "laboratory.dashboard.view", {}},
          {"LAB_REQUESTS",
           "طلبات المختبر",
           "Laboratory requests",
           "/laboratory/requests",
           "laboratory.request.view",
           {{"create", "laboratory.request.create"},
            {"update", "laboratory.request.update"},
            {"cancel", "laboratory.request.cancel"}}},
          {"LAB_SAMPLES",
           "العينات",
           "Samples",
           "/laboratory/samples",
           "laboratory.sample.view",
           {{"receive", "laboratory.sample.receive"}, {"dispose", "laboratory.sample.dispose"}}},
          {"LAB_COLLECTION_VISITS",
           "زيارات الجمع",
           "Collection visits",
           "/laboratory/collection-visits",
           "laboratory.collection_visit.view",
           {{"schedule", "laboratory.collection_visit.schedule"}, {"transition", "laboratory.collection_visit.transition"}}},
          {"LAB_TEST_WORKLIST",
           "قائمة الفحوص",
           "Test worklist",
           "/laboratory/execution",
           "laboratory.test.view",
           {{"execute", "laboratory.test.execute"}}},
          {"LAB_RESULTS",
           "النتائج",
           "Results",
           "/laboratory/results",
           "laboratory.result.view",
           {{"enter", "laboratory.result.enter"},
            {"verify", "laboratory.result.verify"},
            {"approve", "laboratory.result.approve"},
            {"report", "laboratory.result.report"}}},
          {"LAB_REPORTS",
           "التقارير الإحصائية",
           "Statistical reports",
           "/laboratory/statistical-reports",
           "laboratory.report.view",
           {}},
          {"LAB_TEST_CATALOG",
           "دليل الفحوص",
           "Test catalog",
           "/laboratory/catalog",
           "laboratory.test_definition.view",
           {{"create", "laboratory.test_definition.create"}, {"publish", "laboratory.test_definition.publish"}}},
          {"LAB_DYNAMIC_TEST_BUILDER",
           "منشئ الفحوص",
           "Test builder",
           "/laboratory/builder",
           "laboratory.test_definition.view",
           {{"save", "laboratory.test_definition.update"}}},
          {"LAB_REPORT_BUILDER",
           "منشئ التقارير",
           "Report builder",
           "/laboratory/report-builder",
           "laboratory.report.template",
           {}}}},
        {"education",
         "التعليم",
         "Education",
         "1.2.0",
         {{"education.department",
           "القسم",
           "Department",
           {{"education.department.manage", "إدارة القسم", "Manage the department", "SECURITY_CRITICAL", true},
            {"education.timetable.manage", "إدارة الجدول", "Manage the timetable", "BUSINESS", false},
            {"education.students.import", "استيراد الطلبة", "Import students", "BUSINESS", false}}},
          {"education.teaching",
           "التدريس",
           "Teaching",
           {{"education.sessions.run", "تشغيل الحصص", "Run sessions", "BUSINESS", false},
            {"education.roster.view", "عرض القوائم", "View rosters", "BUSINESS", false},
            {"education.attendance.check_in", "تسجيل الحضور", "Check in", "BUSINESS", false}}}},
         {{"education.department",
           "إدارة القسم",
           "Department",
           "/education/department",
           "education.department.manage",
           {{"import_students", "education.students.import"}}},
          {"education.teacher",
           "مساحة المعلم",
           "Teacher workspace",
           "/education/teacher",
           "education.sessions.run",
           {{"start_session", "education.sessions.run"}}},
          {"education.student",
           "مساحة الطالب",
           "Student workspace",
           "/education/student",
           "education.attendance.check_in",
           {{"check_in", "education.attendance.check_in"}}}}},
        {"platform",
         "المنصة",
         "Platform",
         "1.0.0",
         {},
         {{"platform.my_work", "أعمالي", "My work", "/my-work", "", {}},
          {"platform.notifications", "الإشعارات", "Notifications", "/notifications", "", {}},
          {"platform.notification_preferences", "إعدادات الإشعارات", "Notification settings", "/settings/notifications", "", {}},
          {"platform.support.create", "التبليغ والدعم", "Contact support", "/support/create", "", {}, false}}},
    };
    return rows;
}

// Copies the bytes unchanged, so UTF-8 literals stay UTF-8 in the JSON. The pointer must not be
// null, since constructing a std::string from null is undefined.
std::string s(const char* text) { return text; }
// The counterpart for the Qt strings of the flat list; toStdString encodes as UTF-8, so both
// overloads feed the JSON the same encoding.
std::string s(const QString& text) { return text.toStdString(); }

}  // namespace

// Flattens the table into one list, application by application and in row order. Callers get a
// reference to a list that is not modified after it is built, which is what lets findScreen hand
// out pointers into it.
const std::vector<CatalogScreen>& catalogScreens() {
    // The lambda runs once, on the first call, and the language makes concurrent first callers
    // wait for it. It may call applications() but must not lead back to catalogScreens(), since
    // re-entering a static's own initialization is undefined.
    static const std::vector<CatalogScreen> screens = [] {
        std::vector<CatalogScreen> out;
        for (const ApplicationRow& app : applications()) {
            for (const ScreenRow& row : app.screens) {
                // The values are positional, so their order has to match the fields of
                // CatalogScreen. The application's code comes from the outer loop; it is the only
                // trace of the nesting that survives, and catalogJson uses it to sort the screens
                // back under their application.
                out.push_back(CatalogScreen{QString::fromUtf8(app.code), QString::fromUtf8(row.code),
                                            QString::fromUtf8(row.nameAr), QString::fromUtf8(row.nameEn),
                                            QString::fromUtf8(row.route), QString::fromUtf8(row.visibility), row.actions,
                                            row.uiRules});
            }
        }
        return out;
    }();
    return screens;
}

// Builds the nested catalog once and returns the same object afterwards. Resources come straight
// from the table while screens come from catalogScreens(), so the JSON and findScreen work from
// the same screen entries.
const Json& catalogJson() {
    static const Json catalog = [] {
        Json data = Json::array();
        for (const ApplicationRow& app : applications()) {
            // Started explicitly as an array: a default Json is null, and platform, whose loop
            // adds nothing, would otherwise show null where the others show a list.
            Json resources = Json::array();
            for (const CatalogResource& resource : app.resources) {
                Json actions = Json::array();
                for (const ActionRow& action : resource.actions) {
                    // A braced list whose elements are all pairs beginning with a string becomes a
                    // JSON object, here one with five keys. An element of another shape would turn
                    // the whole list into an array.
                    actions.push_back(Json{{"permission_code", s(action.code)},
                                           {"name_ar", s(action.nameAr)},
                                           {"name_en", s(action.nameEn)},
                                           {"audit_level", s(action.auditLevel)},
                                           {"is_administrative", action.administrative}});
                }
                resources.push_back(Json{{"key", s(resource.key)},
                                         {"name_ar", s(resource.nameAr)},
                                         {"name_en", s(resource.nameEn)},
                                         {"actions", actions}});
            }
            Json screens = Json::array();
            for (const CatalogScreen& screen : catalogScreens()) {
                // The flat list holds the screens of every application, so each pass keeps only
                // its own: for laboratory, the ten LAB_ screens remain and the rest are skipped.
                // Reading the code as Latin-1 is enough because application codes are plain ASCII;
                // the Arabic names could not be compared this way.
                if (screen.applicationCode != QLatin1String(app.code)) continue;
                // An object keyed by action name, so LAB_SAMPLES gives receive and dispose, each
                // with its permission. Names must be unique within a screen, because a second
                // action of the same name would overwrite the first. Starting from object() gives
                // a screen without actions an empty object and not null.
                Json actions = Json::object();
                for (const ScreenAction& action : screen.actions) actions[s(action.name)] = s(action.requiredPermission);
                screens.push_back(Json{{"screen_code", s(screen.code)},
                                       {"name_ar", s(screen.nameAr)},
                                       {"name_en", s(screen.nameEn)},
                                       {"route_path", s(screen.routePath)},
                                       {"visibility_permission", s(screen.visibilityPermission)},
                                       {"actions", actions},
                                       {"ui_rules_supported", screen.uiRulesSupported}});
            }
            data.push_back(Json{
                {"application",
                 {{"code", s(app.code)}, {"name_ar", s(app.nameAr)}, {"name_en", s(app.nameEn)}, {"version", s(app.version)}}},
                {"resources", resources},
                {"screens", screens}});
        }
        return data;
    }();
    return catalog;
}

// Tells whether a code is one of the permissions in the table. The match is exact and
// case-sensitive: laboratory.result.view is known, while LAB_RESULTS, a screen code, is not. The
// empty text is not known either, as no action row has an empty code.
bool isCatalogPermission(const QString& code) {
    // Collected from the resources' actions alone. A code that appears only as a screen's
    // visibility or action permission would be refused, even though catalogJson would still show
    // it on the screen.
    static const QSet<QString> codes = [] {
        QSet<QString> out;
        for (const ApplicationRow& app : applications()) {
            for (const CatalogResource& resource : app.resources) {
                for (const ActionRow& action : resource.actions) out.insert(QString::fromUtf8(action.code));
            }
        }
        return out;
    }();
    return codes.contains(code);
}

// Takes either key: LAB_RESULTS and /laboratory/results give the same entry. Only an exact match
// counts, so a trailing slash or different letter case finds nothing, and the caller must handle a
// null result. The pointer refers into the static list, so it is not the caller's to delete and
// stays usable while the process runs.
const CatalogScreen* findScreen(const QString& codeOrRoute) {
    // An empty text means that no screen was named. Leaving here keeps it from matching a row
    // whose route might one day be left empty.
    if (codeOrRoute.isEmpty()) return nullptr;
    for (const CatalogScreen& screen : catalogScreens()) {
        // Code and route are compared in the same pass, so the earliest row wins whichever key
        // matched. This gives one clear answer only while no two rows share a code or a route.
        if (screen.code == codeOrRoute || screen.routePath == codeOrRoute) return &screen;
    }
    return nullptr;
}

}  // namespace nuvra::sandbox::security
