#pragma once

namespace nuvra {

// The My Work inbox's shared state as other screens reach it.
class MyWorkController {
public:
    // Forgets every cached inbox answer (keys beginning "tasks.my_work|"),
    // so the inbox reloads after a task changed. Never fails.
    static void invalidateCache();
};

}  // namespace nuvra
