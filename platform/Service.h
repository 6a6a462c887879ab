#pragma once

// One replaceable instance per platform interface (clock, random generator, message box ...).
// Code asks Service<I>::get(); tests put a double in place with Service<I>::Scoped and the real
// implementation returns when the scope ends. Each interface defines defaultInstance() in its
// own source file.
template <class I> class Service {
public:
    static I& get() { return s_override ? *s_override : defaultInstance(); }

    class Scoped {
    public:
        explicit Scoped(I& replacement) : m_previous(s_override) { s_override = &replacement; }
        ~Scoped() { s_override = m_previous; }
        Scoped(const Scoped&) = delete;
        Scoped& operator=(const Scoped&) = delete;

    private:
        I* m_previous;
    };

    // For the programs, which install their widget-backed implementations once at start-up.
    static void install(I& implementation) { s_override = &implementation; }

private:
    static I& defaultInstance();
    static inline I* s_override = nullptr;
};
