window.__NUVRA_BUILD__ = {"assetHash":"sha256:f91baf7c7df4f549370f54f8f7b569c0e29c47e009fc663458c76fdedbbf46bc"};
