window.__NUVRA_BUILD__ = {"assetHash":"sha256:6203c17352c8b356a7ca27d302d49ad869dc7b92bf2bf3b74abdae5692c6fe8e"};
