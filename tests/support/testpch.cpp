// The object that carries the precompiled Qt headers every test reuses; it
// holds no code of its own.
