// The object that carries the precompiled Qt headers every C++ target
// reuses; it holds no code of its own.
