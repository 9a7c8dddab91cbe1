#pragma once

// What every catalogue class of the family declares: its run-time class, the
// loading constructor, the constructor taking the model and its catalogue
// index; the class's other answers follow as further members.
#define TV_DECLARE_CATALOGUE_CLASS(name, base, ...)                                                          \
    class name : public base                                                                                 \
    {                                                                                                        \
        TV_DECLARE_SERIAL(name)                                                                              \
                                                                                                             \
    public:                                                                                                  \
        name() = default;                                                                                    \
        explicit name(CModel* model);                                                                        \
        ~name() override = default;                                                                          \
        int GetCatalogueIndex() override;                                                                    \
        __VA_ARGS__                                                                                          \
    };
